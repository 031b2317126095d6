#pragma once

#include "platform/Places.h"

namespace pebblenix::test {

/// Fills the pictures folder with 25 assets from March to August 2024, something for every photo tab:
///
///   duplicates   여행/IMG_1001.jpg with two copies, 가족/IMG_1002.jpg with one, all in "받은 사진"
///   similar      those two groups, and the bursts 여행/IMG_2001-2004.jpg and 가족/IMG_2101-2103.jpg;
///                IMG_2002.jpg is a favourite
///   videos       동영상/제주 바다.mp4 of 120 MB (sparse), and the small 동영상/생일.mov
///   screenshots  three in 스크린샷/
///   Live Photos  가족/IMG_3001.jpg and IMG_3002.jpg, each with its .mov
///   the rest     일상/IMG_4001-4006.jpg; IMG_4001.jpg is a favourite, IMG_4002.jpg has a RAW twin
void addSamplePhotos(const Places& places);

} // namespace pebblenix::test
