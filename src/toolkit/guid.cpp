#include "toolkit/guid.h"

#include "toolkit/crypto.h"

namespace tarvelon {

std::string NewGuid() {
    constexpr std::string_view Pattern = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    std::string guid = crypto::SecretBytes(Pattern.size());
    for (std::size_t i = 0; i < guid.size(); ++i) {
        const std::string_view digits = Pattern[i] == 'x'   ? "0123456789abcdef"
                                        : Pattern[i] == 'y' ? "89ab"
                                                            : Pattern.substr(i, 1);
        guid[i] = digits[static_cast<unsigned char>(guid[i]) % digits.size()];
    }
    return guid;
}

}  // namespace tarvelon
