#pragma once

namespace pelmora {

// An app-wide service that is not a component. Start-up makes each one and initialises it before the first scene.
class IService {
 public:
  virtual ~IService() = default;

  virtual void Init() = 0;
};

}  // namespace pelmora
