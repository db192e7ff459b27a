#pragma once

#include <any>
#include <functional>
#include <vector>

#include <QString>

#include "engine/scene/component.h"

namespace tovrel {

/// Methods and fields of components, reachable by name once they are listed here.
///
///     members.AddMethod("SnapToIndex", &homepageswitcher::SnapToIndex);
///     members.Call(pager, "SnapToIndex", {2});
class Members {
public:
    using Arguments = std::vector<std::any>;

    template <class T, class Result, class... Parameters>
    void AddMethod(QString name, Result (T::*method)(Parameters...)) {
        const auto call = [method](Component& receiver, [[maybe_unused]] const Arguments& arguments) {
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                (receiver.As<T>()->*method)(std::any_cast<std::decay_t<Parameters>>(arguments[Index])...);
            }
            (std::index_sequence_for<Parameters...>());
        };
        methods_.push_back({std::move(name), &Is<T>, sizeof...(Parameters), call});
    }

    /// Lists a data member or a getter. A Ref to a component reads as a `Component*`, an empty one as no value.
    template <class T, class Member>
    void AddField(QString name, Member T::*member) {
        const auto read = [member](Component& owner) { return Wrap(std::invoke(member, *owner.As<T>())); };
        fields_.push_back({std::move(name), &Is<T>, read});
    }

    /// False if the receiver has no method of that name that takes as many arguments. Wrong types throw.
    [[nodiscard]] bool Call(Component& receiver, const QString& name, const Arguments& arguments = {}) const;
    /// No value if the owner has no such field.
    std::any Get(Component& owner, const QString& name) const;

private:
    struct Method {
        QString name;
        bool (*belongsTo)(Component&);
        std::size_t parameterCount;
        std::function<void(Component&, const Arguments&)> call;
    };

    struct Field {
        QString name;
        bool (*belongsTo)(Component&);
        std::function<std::any(Component&)> read;
    };

    template <class T>
    static bool Is(Component& component) {
        return component.As<T>() != nullptr;
    }

    template <class Value>
    static std::any Wrap(const Value& value) {
        if constexpr (std::is_convertible_v<Value, Component*>) {
            Component* component = value;
            return component ? std::any(component) : std::any();
        } else {
            return value;
        }
    }

    std::vector<Method> methods_;
    std::vector<Field> fields_;
};

}  // namespace tovrel
