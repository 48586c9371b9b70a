#pragma once

#include <QString>

/// Gives a widget, menu or action the objectName the tests and the glossary know it by, where
/// it is made, and returns it.
template <typename T> T *Named(T *object, const char *name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}
