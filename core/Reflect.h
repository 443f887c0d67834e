/*
 * Gives text-driven access to live C++ fields by wrapping each place reached in a Node. A type's
 * Reflect member runs against a Reflector, which finds one field, calls one operation or lists
 * names, according to its mode. A found field goes through MakeNode, which picks the node class
 * from the field's static type; Member and Index then lead on to further nodes. FromValue and
 * ToValue convert at the edges, and ReflectError carries refusals. The field nodes here hold
 * references, not copies, so a node must not outlive the object it points into, nor a resize of
 * the container holding it.
 */
#pragma once
// Reflection by name: components and records list their fields and operations once, in a
// Reflect(Reflector&) member, and the driver or a console reads, writes and calls them.
//
//   void Reflect(Reflector& r) {
//       r.Field("Dinero", Dinero);
//       r.Method("Requisito", [this](int req) { return Requisito(req); });
//   }
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Ref.h"
#include "core/Value.h"

namespace nebula {

// Forward declarations are enough for this header, but MakeNode and ToValue test pointees with
// is_base_of, so a class derived from either must be complete wherever a pointer to it is
// reflected.
class GameObject;
class Component;
std::string ObjectName(const GameObject* o);
std::string ObjectName(const Component* c);

// A place that reflection has reached: a field, an element, an object.
class Node {
public:
    // Nodes are owned and deleted through unique_ptr<Node>, so the destructor has to be virtual.
    virtual ~Node() = default;
    virtual std::string Describe() const = 0;  // the kind of thing, for error messages
    // The defaults refuse, so a node class overrides just what its kind supports. Reading or
    // writing an unsupported kind throws, while Member and Index answer null and leave the caller
    // to word the error.
    virtual Value Get() const { throw ReflectError(Describe() + " has no value to read"); }
    virtual void Set(const Value&) { throw ReflectError(Describe() + " cannot be written"); }
    virtual std::unique_ptr<Node> Member(std::string_view) { return nullptr; }
    virtual std::unique_ptr<Node> Index(int64_t) { return nullptr; }
    // nullopt means the place has no notion of size, which differs from 0, the size of an empty
    // list.
    virtual std::optional<int64_t> Size() const { return std::nullopt; }
    // Calls operation `name`; false when there is none by that name.
    virtual bool Call(std::string_view, const std::vector<Value>&, Value&) { return false; }
    virtual std::vector<std::string> Names() const { return {}; }
};

using NodePtr = std::unique_ptr<Node>;

// Declared ahead of its definition because Reflector and the node classes call it, and it in turn
// creates those node classes.
template <class T>
NodePtr MakeNode(T& ref);

// Holds for any type on which t.Reflect(r) compiles; no base class is needed. MakeNode tests it
// last, after the kinds that have a node of their own.
template <class T>
concept Reflectable = requires(T& t, class Reflector& r) { t.Reflect(r); };

// Converts script values to operation arguments and results back.
template <class T>
T FromValue(const Value& v);
template <class T>
Value ToValue(const T& x);

// A visitor for one request: construct it, pass it to Reflect once, then take the answer. Since
// the same Reflect body serves all three modes, that body should only list members and not depend
// on being run a set number of times.
class Reflector {
public:
    enum class Mode { Find, Call, List };
    // The name and the arguments are borrowed, so both must outlive the Reflect call. Mode Call
    // needs a non-null `args`, because InvokeImpl dereferences it without a test.
    explicit Reflector(Mode m, std::string_view name = {}, const std::vector<Value>* args = nullptr)
        : mode_(m), name_(name), args_(args) {}

    template <class T>
    void Field(std::string_view name, T& ref) {
        if (mode_ == Mode::List) { names_.emplace_back(name); return; }
        // The first field of a given name wins. A Reflect that lists its own fields before calling
        // its base's therefore hides a base field of the same name.
        if (mode_ == Mode::Find && !found_ && name == name_) found_ = MakeNode(ref);
    }
    // A read-only value computed on demand.
    template <class F>
    void Property(std::string_view name, F getter) {
        if (mode_ == Mode::List) { names_.emplace_back(name); return; }
        // The getter is copied, not run, while Reflect is being visited. Whatever it captures,
        // such as `this`, must still be alive when the node is read.
        if (mode_ == Mode::Find && !found_ && name == name_) found_ = MakeComputed(std::function<Value()>(
            [getter] { return ToValue(getter()); }));
    }
    template <class F>
    void Method(std::string_view name, F f) {
        if (mode_ == Mode::List) { names_.emplace_back(std::string(name) + "()"); return; }
        // Testing called_ keeps a second operation listed under the same name from running too;
        // the first one listed is the one called.
        if (mode_ != Mode::Call || called_ || name != name_) return;
        called_ = true;
        // The address of operator() is passed for its type alone, from which Invoke deduces the
        // result and parameter types. So `f` must be an object with a single, non-template call
        // operator: a lambda with `auto` parameters or a plain function pointer does not compile.
        result_ = Invoke(f, &F::operator());
    }

    NodePtr TakeFound() { return std::move(found_); }
    // Tells an operation that ran and returned nothing from a name that matched no operation;
    // Result alone cannot.
    bool Called() const { return called_; }
    Value Result() const { return result_; }
    std::vector<std::string> TakeNames() { return std::move(names_); }

private:
    static NodePtr MakeComputed(std::function<Value()> get);

    // Matches ordinary lambdas, whose call operator is const; the overload below matches `mutable`
    // ones.
    template <class F, class C, class R, class... A>
    Value Invoke(F& f, R (C::*)(A...) const) { return InvokeImpl<R, A...>(f, std::index_sequence_for<A...>{}); }
    template <class F, class C, class R, class... A>
    Value Invoke(F& f, R (C::*)(A...)) { return InvokeImpl<R, A...>(f, std::index_sequence_for<A...>{}); }

    template <class R, class... A, class F, size_t... I>
    Value InvokeImpl(F& f, std::index_sequence<I...>) {
        // Must come before the arguments are indexed, since operator[] does no bounds check.
        // Default arguments of a lambda do not count: an operation with one parameter, given none
        // or two, is refused.
        if (args_->size() != sizeof...(A))
            throw ReflectError("operation " + std::string(name_) + " takes " + std::to_string(sizeof...(A)) +
                               " argument(s), got " + std::to_string(args_->size()));
        if constexpr (std::is_void_v<R>) {
            f(FromValue<std::decay_t<A>>((*args_)[I])...);
            return Value::None();
        } else {
            return ToValue(f(FromValue<std::decay_t<A>>((*args_)[I])...));
        }
    }

    Mode mode_;
    std::string_view name_;
    const std::vector<Value>* args_;
    NodePtr found_;
    bool called_ = false;
    Value result_;
    std::vector<std::string> names_;
};

// ---- nodes for the kinds of fields ----

namespace detail {

// Handles numbers, text, enums, dates and time spans. FromValue throws before the assignment
// happens, so a refused value leaves the field as it was.
template <class T>
class ScalarNode final : public Node {
public:
    explicit ScalarNode(T& r) : ref_(r) {}
    std::string Describe() const override { return "a value"; }
    Value Get() const override { return ToValue(ref_); }
    void Set(const Value& v) override { ref_ = FromValue<T>(v); }

private:
    T& ref_;
};

// Vectors answer .x .y .z; colours .r .g .b .a.
template <class T>
class StructValueNode final : public Node {
public:
    explicit StructValueNode(T& r) : ref_(r) {}
    std::string Describe() const override { return "a value"; }
    Value Get() const override { return ToValue(ref_); }
    void Set(const Value& v) override { ref_ = FromValue<T>(v); }
    NodePtr Member(std::string_view n) override;

private:
    T& ref_;
};

// A vector field written whole or one axis at a time through its setters (SetX, SetY, SetZ), so
// that its owner hears of the write.
template <class W>
class SetterVecNode final : public Node {
public:
    using V = typename W::Vec;
    // Any wrapper whose Vec is not Vec3 is treated as having two axes.
    static constexpr int kAxes = std::is_same_v<V, Vec3> ? 3 : 2;
    // An axis of -1 stands for the whole vector; 0, 1 and 2 stand for x, y and z.
    explicit SetterVecNode(W& w, int axis = -1) : w_(w), axis_(axis) {}
    std::string Describe() const override { return "a value"; }
    Value Get() const override {
        if (axis_ < 0) return ToValue(static_cast<V>(w_));
        return ToValue(Axis());
    }
    void Set(const Value& v) override {
        // A whole write goes through the wrapper's own assignment and an axis write through its
        // setter. Writing into a copy of the vector instead would bypass the owner.
        if (axis_ < 0) w_ = FromValue<V>(v);
        else if (axis_ == 0) w_.SetX(FromValue<float>(v));
        else if (axis_ == 1) w_.SetY(FromValue<float>(v));
        else if constexpr (kAxes == 3) w_.SetZ(FromValue<float>(v));
    }
    NodePtr Member(std::string_view n) override {
        // An axis is a plain number with nothing beneath it, so a path cannot go on past `.x`.
        if (axis_ >= 0) return nullptr;
        // Each letter of "xyz" is compared at its axis number: "y" matches at k = 1, and the new
        // node will write through SetY. With two axes the loop ends before "z", which is then
        // unknown.
        for (int k = 0; k < kAxes; ++k)
            if (n == std::string_view("xyz").substr(static_cast<size_t>(k), 1)) return std::make_unique<SetterVecNode>(w_, k);
        return nullptr;
    }

private:
    float Axis() const {
        const V v = w_;
        if constexpr (kAxes == 3) return axis_ == 0 ? v.x : axis_ == 1 ? v.y : v.z;
        else return axis_ == 0 ? v.x : v.y;
    }
    W& w_;
    int axis_;
};

template <class C>
class SequenceNode final : public Node {
public:
    explicit SequenceNode(C& c) : c_(c) {}
    std::string Describe() const override { return "a list of " + std::to_string(c_.size()); }
    Value Get() const override {
        std::vector<Value> items;
        // Reads recurse through the element's own node, so nested lists work, whereas a list of
        // records throws because a record has no value. Such a list is read by indexing an element
        // and naming a field.
        for (auto& e : c_) items.push_back(MakeNode(e)->Get());
        return Value::List(std::move(items));
    }
    void Set(const Value& v) override {
        if (v.kind != Value::Kind::List) throw ReflectError("expected a list [a, b], got " + v.ToString());
        // Vectors and deques take on the length of the incoming list; a std::array cannot, so its
        // length must match exactly. Elements are then written in order, and if one is refused the
        // new length and the elements before it stay.
        if constexpr (requires { c_.resize(0); }) c_.resize(v.list.size());
        else if (v.list.size() != c_.size())
            throw ReflectError("this array holds " + std::to_string(c_.size()) + " entries");
        for (size_t k = 0; k < v.list.size(); ++k) MakeNode(c_[k])->Set(v.list[k]);
    }
    NodePtr Index(int64_t i) override {
        // Valid indices run from 0 to size - 1; negative ones do not count from the end. The check
        // runs on the signed value, before the cast to size_t would turn -1 into a huge index.
        if (i < 0 || i >= static_cast<int64_t>(c_.size()))
            throw ReflectError("index " + std::to_string(i) + " is out of range (size " + std::to_string(c_.size()) + ")");
        return MakeNode(c_[static_cast<size_t>(i)]);
    }
    std::optional<int64_t> Size() const override { return static_cast<int64_t>(c_.size()); }

private:
    C& c_;
};

// Reaches a type through its own Reflect member, building a fresh Reflector for each request. It
// overrides neither Get nor Set, so a record is read and written field by field.
template <class T>
class RecordNode final : public Node {
public:
    explicit RecordNode(T& r) : ref_(r) {}
    std::string Describe() const override { return "a record"; }
    NodePtr Member(std::string_view n) override {
        Reflector r(Reflector::Mode::Find, n);
        ref_.Reflect(r);
        return r.TakeFound();
    }
    bool Call(std::string_view n, const std::vector<Value>& args, Value& out) override {
        Reflector r(Reflector::Mode::Call, n, &args);
        ref_.Reflect(r);
        // `out` is touched only when an operation ran, so the caller must look at the returned
        // flag first.
        if (r.Called()) out = r.Result();
        return r.Called();
    }
    std::vector<std::string> Names() const override {
        Reflector r(Reflector::Mode::List);
        ref_.Reflect(r);
        return r.TakeNames();
    }

private:
    T& ref_;
};

// A map keyed by whole numbers: [key] reaches an entry; its value is the list of keys.
template <class M>
class MapNode final : public Node {
public:
    explicit MapNode(M& m) : m_(m) {}
    std::string Describe() const override { return "a table of " + std::to_string(m_.size()); }
    Value Get() const override {
        std::vector<Value> keys;
        for (auto& [k, _] : m_) keys.push_back(Value::Int(static_cast<int64_t>(k)));
        return Value::List(std::move(keys));
    }
    NodePtr Index(int64_t i) override {
        // Uses find rather than operator[], which would insert an empty entry for a missing key
        // just by looking at it.
        auto it = m_.find(static_cast<typename M::key_type>(i));
        if (it == m_.end()) throw ReflectError("no entry for key " + std::to_string(i));
        return MakeNode(it->second);
    }
    std::optional<int64_t> Size() const override { return static_cast<int64_t>(m_.size()); }

private:
    M& m_;
};

// Both take the pointer by value, so the node stands for the object pointed at now and cannot
// redirect the field that held the pointer.
NodePtr MakeObjectNode(GameObject* obj);
NodePtr MakeComponentNode(Component* c);

// Despite its name this also accepts std::deque: what SequenceNode needs is size, indexing and
// iteration, with resize optional.
template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};
template <class T, class A>
struct IsStdVector<std::deque<T, A>> : std::true_type {};
template <class T>
struct IsIntMap : std::false_type {};
// Only maps with integral keys qualify, as an index in a path is a whole number. A field that is a
// map keyed by text is rejected at compile time.
template <class K, class T, class C, class A>
struct IsIntMap<std::map<K, T, C, A>> : std::is_integral<K> {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
// A weak reference field: reads, members and calls reach its target while it lives and read as
// nothing once it is gone. A script may clear it (null) but not point it elsewhere.
template <class T>
class RefNode final : public Node {
public:
    explicit RefNode(Ref<T>& r) : ref_(r) {}
    std::string Describe() const override { return Target()->Describe(); }
    Value Get() const override { return Target()->Get(); }
    void Set(const Value& v) override {
        // Script values carry no object pointers, only names as text, so there is nothing a
        // reference could be aimed at.
        if (v.kind != Value::Kind::None)
            throw ReflectError("a reference can only be cleared with null, got " + v.ToString());
        ref_ = nullptr;
    }
    NodePtr Member(std::string_view n) override { return Target()->Member(n); }
    NodePtr Index(int64_t i) override { return Target()->Index(i); }
    std::optional<int64_t> Size() const override { return Target()->Size(); }
    bool Call(std::string_view n, const std::vector<Value>& args, Value& out) override {
        return Target()->Call(n, args, out);
    }
    std::vector<std::string> Names() const override { return Target()->Names(); }

private:
    // Looked up afresh for every request, so a target destroyed between two uses of this node is
    // noticed. The local `t` may go out of scope because MakeNode hands on the pointer's value,
    // not a reference to the variable.
    NodePtr Target() const {
        T* t = ref_.get();
        return MakeNode(t);
    }
    Ref<T>& ref_;
};

template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

}  // namespace detail

template <class T>
NodePtr MakeNode(T& ref) {
    using D = std::remove_cv_t<T>;
    // The order of these tests matters, as a type may satisfy several and the first one decides.
    if constexpr (std::is_arithmetic_v<D> || std::is_same_v<D, std::string> || std::is_same_v<D, DateTime> ||
                  std::is_same_v<D, TimeSpan> || std::is_enum_v<D>) {
        return std::make_unique<detail::ScalarNode<D>>(ref);
    } else if constexpr (std::is_same_v<D, Vec2> || std::is_same_v<D, Vec3> || std::is_same_v<D, Color>) {
        return std::make_unique<detail::StructValueNode<D>>(ref);
    } else if constexpr (requires(D& d) { d.SetX(0.0f); }) {
        // Recognised by SetX(float) alone. A type caught here must also offer Vec, SetY,
        // conversion to Vec and assignment from it, plus SetZ when Vec is Vec3, or SetterVecNode
        // does not compile.
        return std::make_unique<detail::SetterVecNode<D>>(ref);
    } else if constexpr (detail::IsStdVector<D>::value || detail::IsStdArray<D>::value) {
        return std::make_unique<detail::SequenceNode<D>>(ref);
    } else if constexpr (detail::IsIntMap<D>::value) {
        return std::make_unique<detail::MapNode<D>>(ref);
    } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<GameObject, std::remove_pointer_t<D>>) {
        return detail::MakeObjectNode(ref);
    } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Component, std::remove_pointer_t<D>>) {
        return detail::MakeComponentNode(ref);
    } else if constexpr (std::is_base_of_v<Component, D>) {
        // Has to precede the Reflectable test: components have a Reflect member as well and would
        // otherwise be wrapped as plain records.
        return detail::MakeComponentNode(&ref);
    } else if constexpr (detail::IsRef<D>::value) {
        return std::make_unique<detail::RefNode<typename D::element_type>>(ref);
    } else if constexpr (Reflectable<D>) {
        return std::make_unique<detail::RecordNode<D>>(ref);
    } else {
        // The condition depends on D so that it fails only when this branch is instantiated; a
        // plain `false` could stop every build.
        static_assert(sizeof(D) == 0, "this field type has no reflection; give it a Reflect(Reflector&)");
    }
}

// ---- conversions ----

template <class T>
T FromValue(const Value& v) {
    // bool is tested before the integral branch because it counts as an integral type, yet
    // std::in_range does not accept it. Enums take any whole number, without a check that it names
    // an enumerator.
    if constexpr (std::is_same_v<T, bool>) return v.AsBool();
    else if constexpr (std::is_enum_v<T>) return static_cast<T>(v.AsInt());
    else if constexpr (std::is_integral_v<T>) {
        // A number the field cannot hold is refused, as the store refuses it, rather than wrapped.
        const int64_t i = v.AsInt();
        // For an int16_t field, 40000 is refused with the range -32768 to 32767 in the message; a
        // bare cast would have stored -25536.
        if (!std::in_range<T>(i))
            throw ReflectError(v.ToString() + " does not fit the field (" +
                               std::to_string(std::numeric_limits<T>::min()) + " to " +
                               std::to_string(std::numeric_limits<T>::max()) + ")");
        return static_cast<T>(i);
    } else if constexpr (std::is_floating_point_v<T>) return static_cast<T>(v.AsDouble());
    else if constexpr (std::is_same_v<T, std::string>) return v.AsText();
    else if constexpr (std::is_same_v<T, Value>) return v;
    else if constexpr (std::is_same_v<T, DateTime>) {
        // A date value is taken as it is; anything else must be text that parses in the display
        // format.
        if (v.kind == Value::Kind::Date) return v.date;
        if (auto d = DateTime::ParseDisplayText(v.AsText())) return *d;
        throw ReflectError("expected a date-time YYYY-MM-DD HH:MM:SS, got " + v.ToString());
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        if (v.kind == Value::Kind::Span) return v.span;
        // Anything that is not a span is read as a number of seconds, so 90 gives a minute and a
        // half.
        return TimeSpan::Seconds(v.AsDouble());
    } else if constexpr (std::is_same_v<T, Vec3>) {
        if (v.kind == Value::Kind::Vec3 || v.kind == Value::Kind::Vec2) return v.v;
        throw ReflectError("expected (x, y, z), got " + v.ToString());
    } else if constexpr (std::is_same_v<T, Vec2>) {
        // A three-part value is accepted and its z dropped: (1, 2, 3) becomes (1, 2).
        if (v.kind == Value::Kind::Vec3 || v.kind == Value::Kind::Vec2) return Vec2{v.v.x, v.v.y};
        throw ReflectError("expected (x, y), got " + v.ToString());
    } else if constexpr (std::is_same_v<T, Color>) {
        if (v.kind == Value::Kind::Color) return v.c;
        throw ReflectError("expected (r, g, b, a), got " + v.ToString());
    } else {
        static_assert(sizeof(T) == 0, "no conversion from a script value to this type");
    }
}

template <class T>
Value ToValue(const T& x) {
    // Must come before the integral test, or true would be reported as the number 1.
    if constexpr (std::is_same_v<T, bool>) return Value::Bool(x);
    else if constexpr (std::is_enum_v<T>) return Value::Int(static_cast<int64_t>(x));
    else if constexpr (std::is_integral_v<T>) return Value::Int(static_cast<int64_t>(x));
    else if constexpr (std::is_same_v<T, float>) return Value::Float(x);
    else if constexpr (std::is_floating_point_v<T>) return Value::Double(static_cast<double>(x));
    else if constexpr (std::is_same_v<T, std::string>) return Value::Text(x);
    else if constexpr (std::is_same_v<T, const char*>) return Value::Text(x);
    else if constexpr (std::is_same_v<T, Value>) return x;
    else if constexpr (std::is_same_v<T, DateTime>) return Value::OfDate(x);
    else if constexpr (std::is_same_v<T, TimeSpan>) return Value::OfSpan(x);
    else if constexpr (std::is_same_v<T, Vec3>) return Value::OfVec3(x);
    else if constexpr (std::is_same_v<T, Vec2>) return Value::OfVec2(x);
    else if constexpr (std::is_same_v<T, Color>) return Value::OfColor(x);
    else if constexpr (detail::IsStdVector<T>::value || detail::IsStdArray<T>::value) {
        std::vector<Value> items;
        // Converts elements by type, without nodes, so a list of objects or references comes out
        // as a list of their names, with None where the target is gone.
        for (auto& e : x) items.push_back(ToValue(e));
        return Value::List(std::move(items));
    } else if constexpr (detail::IsRef<T>::value) {
        return ToValue(x.get());
    } else if constexpr (std::is_pointer_v<T> && (std::is_base_of_v<GameObject, std::remove_pointer_t<T>> ||
                                                  std::is_base_of_v<Component, std::remove_pointer_t<T>>)) {
        // One-way: an object becomes its name, and FromValue has no branch to turn a name back
        // into a pointer. An operation with an object parameter therefore does not compile.
        return x ? Value::Text(ObjectName(x)) : Value::None();
    } else {
        static_assert(sizeof(T) == 0, "no conversion of this type to a script value");
    }
}

template <class T>
NodePtr detail::StructValueNode<T>::Member(std::string_view n) {
    // Returns a node on the matching float inside the struct itself, so writing `.x` changes that
    // one component in place. An unlisted name, such as "z" on a Vec2, gives null.
    auto pick = [&](std::initializer_list<std::pair<const char*, float*>> m) -> NodePtr {
        for (auto& [k, p] : m)
            if (n == k) return std::make_unique<ScalarNode<float>>(*p);
        return nullptr;
    };
    if constexpr (std::is_same_v<T, Color>) return pick({{"r", &ref_.r}, {"g", &ref_.g}, {"b", &ref_.b}, {"a", &ref_.a}});
    else if constexpr (std::is_same_v<T, Vec3>) return pick({{"x", &ref_.x}, {"y", &ref_.y}, {"z", &ref_.z}});
    else return pick({{"x", &ref_.x}, {"y", &ref_.y}});
}

// Class name → the live instance reached through its static Inst (or Instance).
class InstanceRegistry {
public:
    // Takes a getter rather than a pointer because the macro below registers during static
    // initialisation. Its lambda reads the static field when called, so it follows an instance
    // that is set, replaced or cleared later.
    static void Register(const std::string& className, std::function<Component*()> getter);
    static Component* Find(const std::string& className, bool* known);
    static std::vector<std::string> Names();
};

// Resolves a driver path (`Class.member[2].Length`) to a node; errors name the unknown part.
// `Class` is the instance registered for that class name, or, for a class with none registered,
// its one live component (of several, the only one switched on).
NodePtr ResolvePath(const std::string& path);
Value ReadPath(const std::string& path);
void WritePath(const std::string& path, const Value& v);
Value CallPath(const std::string& path, const std::vector<Value>& args);

}  // namespace nebula

// In a component's .cpp: makes `Class.field` paths reach Class::Inst.
#define NEBULA_REGISTER_INSTANCE(Class, Field)                                                   \
    namespace {                                                                                  \
    const bool kRegistered##Class = [] {                                                         \
        ::nebula::InstanceRegistry::Register(#Class, [] { return static_cast<::nebula::Component*>(Class::Field); }); \
        return true;                                                                             \
    }();                                                                                         \
    }
