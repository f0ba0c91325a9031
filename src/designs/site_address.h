#pragma once
// The maker's web site: every web link of the program starts from this address, and
// the exit window names its host on the home-page button.
#include <string>
#include <string_view>

namespace designs {

// The site address the build was configured with: scheme and host, no trailing "/".
std::string SiteAddress();

// The host name of the site address, e.g. "www.example.org".
std::string SiteHost();

// The host name part of a web address: without the scheme, user name, port, path,
// query or fragment. An address without a scheme is taken as starting at the host.
std::string HostOf(std::string_view address);

}  // namespace designs
