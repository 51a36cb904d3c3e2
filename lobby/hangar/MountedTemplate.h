// MountedTemplate: makes the template at a resource path as a child of a mount point, active, at unit
// scale, no offset and no turn (satellite bodies and base plants); null and logged when the path names no
// template. Main thread only.
#pragma once

#include <string>

class GameObject;
class Transform;

namespace MountedTemplate {

GameObject* Make(const std::string& path, Transform* mount);

}  // namespace MountedTemplate
