#include "sdk/Services.h"

namespace sdk {
namespace {

Static<std::unique_ptr<Services>> installed;

} // namespace

Services& Tarnmoss() {
    if (!*installed) throw std::logic_error("the publisher's services are not installed");
    return **installed;
}

void Install(std::unique_ptr<Services> services) {
    installed = std::move(services);
}

} // namespace sdk
