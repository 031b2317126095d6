#include "platform/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace pebblenix {
namespace {

void check(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("SHA-256을 계산할 수 없습니다.");
}

} // namespace

Sha256::Sha256() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    // Looking the algorithm up takes locks and costs more than hashing a small file, so it is done once.
    static const EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    check(context_ && EVP_DigestInit_ex(context_.get(), algorithm, nullptr) == 1);
}

void Sha256::update(std::string_view bytes) {
    check(EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()) == 1);
}

Sha256::Digest Sha256::finish() {
    Digest digest{};
    check(EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr) == 1);
    return digest;
}

} // namespace pebblenix
