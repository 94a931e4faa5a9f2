#pragma once

#include "platform/error.h"

#include <QObject>
#include <QString>

namespace corvasse::platform {

// Parts of the program that link a large library of the toolkit (the web
// engine, media, charts, the network) live in modules of their own, loaded
// when first needed: linked into the program, each would be loaded, and paid
// for in start-up time and memory, on every run.

// The root object of the module called name (its file name without prefix
// and suffix), from beside the program, ../lib/corvasse (an installed copy)
// or the toolkit's library paths; loaded on the first call, kept for the rest
// of the run. Throws Error(failure) with what was tried as its detail.
QObject *loadModule(const QString &name, const QString &failure);

// The module's root object as the interface it offers.
template <class Interface> Interface *loadModule(const QString &name, const QString &failure)
{
    auto *offered = qobject_cast<Interface *>(loadModule(name, failure));
    if (!offered)
        throw Error(failure, name + QStringLiteral(" does not offer ") +
                                 QString::fromLatin1(qobject_interface_iid<Interface *>()));
    return offered;
}

} // namespace corvasse::platform
