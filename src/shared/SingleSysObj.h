#pragma once
// Base of plain (non-scene) singletons: Instance() makes the one T on first use, under a per-class lock, and calls
// its Init there. The instance lives to the end of the process. Any thread.
//     class HeartBet : public SingleSysObj<HeartBet> { friend class SingleSysObj<HeartBet>; protected: void Init() override; };

#include <mutex>

namespace ClientServerLib {

template <class T>
class SingleSysObj {
public:
    // Every call takes the class's lock, which is re-entrant: Init may ask for Instance() again (and gets the
    // instance being initialised) or for any other singleton. A failing constructor leaves no instance; a failing
    // Init leaves it stored, and later calls return it without another Init.
    static T* Instance() {
        const std::lock_guard hold(temp);
        if (!instance) {
            instance = new T();
            static_cast<SingleSysObj*>(instance)->Init();
        }
        return instance;
    }

    SingleSysObj(const SingleSysObj&) = delete;
    SingleSysObj& operator=(const SingleSysObj&) = delete;

protected:
    SingleSysObj() = default;
    virtual ~SingleSysObj() = default;
    virtual void Init() {}

private:
    static inline T* instance = nullptr;  // never deleted: lives to the end of the process
    static inline std::recursive_mutex temp;
};

}  // namespace ClientServerLib
