#include "Ambrel/DisposeBag.h"

#include "ObjectAttachment.h"

namespace am {

namespace {

// The two bags an object may carry; kept apart, so replacing a cell's reuse bag leaves
// its own bag alone.
struct AttachedBags {
    DisposeBagPtr dispose;
    DisposeBagPtr reuse;
};

using Slot = DisposeBagPtr AttachedBags::*;

DisposeBagPtr get(QObject* object, Slot slot)
{
    if (!object)
        return std::make_shared<DisposeBag>();
    return detail::attachment<AttachedBags>().with(object, [slot](AttachedBags& bags) {
        DisposeBagPtr& bag = bags.*slot;
        if (!bag)
            bag = std::make_shared<DisposeBag>();
        return bag;
    });
}

void set(QObject* object, DisposeBagPtr bag, Slot slot)
{
    if (!object)
        return;
    DisposeBagPtr previous = detail::attachment<AttachedBags>().with(
        object, [&](AttachedBags& bags) { return std::exchange(bags.*slot, std::move(bag)); });
    // The replaced bag (unless somebody else holds it) ends here, outside the lock.
    previous.reset();
}

} // namespace

DisposeBagPtr disposeBag(QObject* object)
{
    return get(object, &AttachedBags::dispose);
}

void setDisposeBag(QObject* object, DisposeBagPtr bag)
{
    set(object, std::move(bag), &AttachedBags::dispose);
}

DisposeBagPtr reuseBag(QObject* object)
{
    return get(object, &AttachedBags::reuse);
}

void setReuseBag(QObject* object, DisposeBagPtr bag)
{
    set(object, std::move(bag), &AttachedBags::reuse);
}

} // namespace am
