#include "designs/site_address.h"

// The build defines the address; a build without it still gets a usable one.
#ifndef QEB_SITE_ADDRESS
#define QEB_SITE_ADDRESS "http://www.example.org"
#endif

namespace designs {

std::string SiteAddress() { return QEB_SITE_ADDRESS; }

std::string SiteHost() { return HostOf(SiteAddress()); }

std::string HostOf(std::string_view address) {
  if (const auto scheme = address.find("://"); scheme != std::string_view::npos) {
    address.remove_prefix(scheme + 3);
  }
  address = address.substr(0, address.find_first_of("/?#"));
  if (const auto at = address.rfind('@'); at != std::string_view::npos) address.remove_prefix(at + 1);
  // A port follows the last colon, unless that colon is inside a bracketed IPv6 host.
  const auto colon = address.rfind(':');
  const auto bracket = address.rfind(']');
  if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
    address = address.substr(0, colon);
  }
  return std::string(address);
}

}  // namespace designs
