#pragma once
// Components of pooled objects that are set up at every hand-out and torn down at every return.
namespace Game::GlobalComponent {

class IInitable {
public:
    virtual ~IInitable() = default;
    virtual void Init() = 0;
    virtual void DeInit() = 0;
};

}  // namespace Game::GlobalComponent
