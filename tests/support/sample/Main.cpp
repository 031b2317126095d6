#include "platform/FileSystem.h"
#include "support/sample/SampleHome.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace pebblenix;
    const Path home(argc == 2 ? argv[1] : "");
    const auto entries = tryListDirectory(home);
    if (!home.isAbsolute() || !entries || !entries->empty()) {
        std::cerr << "Usage: make_sample_home ABSOLUTE_PATH_OF_AN_EMPTY_FOLDER\n";
        return 2;
    }
    try {
        Places places = Places::under(home);
        places.applications = home / "Applications";
        test::makeSampleHome(places);
    } catch (const std::exception& error) {
        std::cerr << "The sample home could not be made: " << error.what() << '\n';
        return 1;
    }
}
