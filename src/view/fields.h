#pragma once

// What a template sets on its controller, one line a field. Each macro declares the QML property `name` and the
// member `_name`; write them at the top of the class, after Q_OBJECT.

#include <QQmlComponent>
#include <QQmlListProperty>
#include <type_traits>

#include "view/qt_text.h"

// clang-format off
// Type is a type, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)

/// An object of the template. A template that leaves it out cannot be instantiated.
#define TARVELON_FIELD(Type, name)                                          \
    Q_PROPERTY(Type* name MEMBER _##name NOTIFY name##Changed REQUIRED)     \
    Q_SIGNAL void name##Changed();                                          \
    Type* _##name = nullptr;

/// An object of the template, or null.
#define TARVELON_OPTIONAL_FIELD(Type, name)                                 \
    Q_PROPERTY(Type* name MEMBER _##name NOTIFY name##Changed)              \
    Q_SIGNAL void name##Changed();                                          \
    Type* _##name = nullptr;

/// Several objects of the template, in its order.
#define TARVELON_LIST(Type, name)                                           \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##ForQml CONSTANT)      \
    QQmlListProperty<Type> name##ForQml() { return {this, &_##name}; }      \
    QList<Type*> _##name;

/// A number, flag, colour, point or enumerator.
#define TARVELON_VALUE(Type, name, initial)                                 \
    Q_PROPERTY(Type name MEMBER _##name NOTIFY name##Changed)               \
    Q_SIGNAL void name##Changed();                                          \
    Type _##name = initial;

/// A string, kept as std::string.
#define TARVELON_TEXT(name, initial)                                                            \
    Q_PROPERTY(QString name READ name##ForQml WRITE name##FromQml NOTIFY name##Changed)         \
    Q_SIGNAL void name##Changed();                                                              \
    QString name##ForQml() const { return ToQString(_##name); }                                 \
    void name##FromQml(const QString& value) { _##name = value.toStdString(); Q_EMIT name##Changed(); } \
    std::string _##name = initial;

/// A list of strings, kept as std::vector<std::string>.
#define TARVELON_TEXTS(name)                                                                    \
    Q_PROPERTY(QStringList name READ name##ForQml WRITE name##FromQml NOTIFY name##Changed)     \
    Q_SIGNAL void name##Changed();                                                              \
    QStringList name##ForQml() const { return ToQStrings(_##name); }                            \
    void name##FromQml(const QStringList& value) { _##name = ToStdStrings(value); Q_EMIT name##Changed(); } \
    std::vector<std::string> _##name;

/// A widget's property that C++ uses too, as Name() and SetName(). `onChange` runs after each change.
#define TARVELON_PROPERTY(Type, name, Name, initial, onChange)                                  \
    Q_PROPERTY(Type name READ Name WRITE Set##Name NOTIFY name##Changed)                        \
public:                                                                                         \
    Type Name() const { return _##name; }                                                       \
    void Set##Name(const std::type_identity_t<Type>& value) {                                   \
        if (_##name != value) { _##name = value; onChange; Q_EMIT name##Changed(); }            \
    }                                                                                           \
    Q_SIGNAL void name##Changed();                                                              \
private:                                                                                        \
    Type _##name = initial;

/// The same for a string.
#define TARVELON_TEXT_PROPERTY(name, Name, onChange)                                            \
    Q_PROPERTY(QString name READ name##ForQml WRITE name##FromQml NOTIFY name##Changed)         \
public:                                                                                         \
    const std::string& Name() const { return _##name; }                                         \
    void Set##Name(std::string_view value) {                                                    \
        if (_##name != value) { _##name = value; onChange; Q_EMIT name##Changed(); }            \
    }                                                                                           \
    Q_SIGNAL void name##Changed();                                                              \
private:                                                                                        \
    QString name##ForQml() const { return ToQString(_##name); }                                 \
    void name##FromQml(const QString& value) { Set##Name(value.toStdString()); }                \
    std::string _##name;

// NOLINTEND(bugprone-macro-parentheses)
// clang-format on
