#pragma once
// Disposable base: a once-set IsDispose flag. Base of the socket packer. Owned by whoever made it; Dispose runs
// on the caller's thread. Subclasses release their resources in Dispose(bool) and in their own destructors; one
// that overrides Dispose(bool) adds `using DObject::Dispose;` to keep Dispose() visible.

namespace ClientServerLib {

class DObject {
public:
    DObject() = default;
    DObject(const DObject&) = delete;
    DObject& operator=(const DObject&) = delete;
    // Marks the object disposed if nothing did (C++ calls no override from here: a subclass that must release
    // on destruction does so in its own destructor).
    virtual ~DObject();

    bool IsDispose() const { return isDispose; }

    // Calls Dispose(true).
    virtual void Dispose();
    // Sets IsDispose once; the argument tells an explicit call (true) from the destructor's (false).
    virtual void Dispose(bool dispoing);

private:
    bool isDispose = false;
};

}  // namespace ClientServerLib
