// Names of dropped files: desktops hand them over as paths or as file URIs ("file:///home/a%20b.png").
#pragma once

#include <string>

// The local path a dropped name stands for: a file URI (on this host: no host part or "localhost")
// decoded, a plain path as it is; empty for a URI of another scheme or host, or with a bad escape.
std::string PathFromDroppedName(const std::string& strName);
