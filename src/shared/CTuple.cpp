#include "shared/CTuple.h"

namespace ClientServerLib {

std::span<const std::any> CTuple<>::BoxedList(const std::any& obj) {
    const auto* list = std::any_cast<std::vector<std::any>>(&obj);
    if (!list) throw std::invalid_argument("DeBox: the value is not a list of values");
    return std::span<const std::any>(*list);
}

}  // namespace ClientServerLib
