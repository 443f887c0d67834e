/*
 * Turns a text path into a node and reads, writes or calls what it reaches. ParsePath splits the
 * text into a head and steps; Resolve finds the component for the head, through the instance
 * registry or by searching the live scene, then asks each node for the next one. Object and
 * component nodes fall through from their own members to those of the things around them, and this
 * order decides what a name means. Nodes hold plain pointers and references, so each public call
 * resolves its path afresh and a node should be used at once. Failures surface as ReflectError.
 */
#include "core/Reflect.h"

#include <algorithm>
#include <map>

#include "core/Component.h"
#include "core/Engine.h"
#include "core/GameObject.h"

namespace nebula {

std::string ObjectName(const GameObject* o) { return o ? o->name : ""; }
// A component may not be attached to an object yet, so object_ is tested before gameObject() is
// used.
std::string ObjectName(const Component* c) { return c && c->object_ ? c->gameObject().name : ""; }

namespace {

// Runs its getter on each read, so the value is current when read and not when the path was
// resolved. It keeps Node's default Set, which is what makes it read-only.
class ComputedNode final : public Node {
public:
    explicit ComputedNode(std::function<Value()> g) : get_(std::move(g)) {}
    std::string Describe() const override { return "a read-only value"; }
    Value Get() const override { return get_(); }

private:
    std::function<Value()> get_;
};

// Widget members answered by an object or any component on it.
const char* const kWidgetMembers[] = {"text", "color", "interactable", "value", "sprite", "isOn", "fillAmount"};

// Asks the components in order and stops at the first that lists the name, so with two components
// that both have "color" the earlier one answers.
NodePtr FindOnComponents(GameObject* o, std::string_view name) {
    for (auto& c : o->components()) {
        Reflector r(Reflector::Mode::Find, name);
        c->Reflect(r);
        if (auto n = r.TakeFound()) return n;
    }
    return nullptr;
}

// Answers for a scene object and, through it, for its components and children. A null object still
// has a node: it reads as None, and only asking for a member throws.
class ObjectNode final : public Node {
public:
    explicit ObjectNode(GameObject* o) : o_(o) {}
    std::string Describe() const override { return o_ ? "object " + o_->name : "a missing object (null)"; }
    Value Get() const override { return o_ ? Value::Text(o_->name) : Value::None(); }
    NodePtr Member(std::string_view n) override {
        if (!o_) throw ReflectError("the object is null; it has no member " + std::string(n));
        GameObject* o = o_;
        // The fixed names are tested first, so a child object called "tag" cannot be reached by
        // that name. After them come the widget members, then components, then children.
        if (n == "active" || n == "activeSelf") return std::make_unique<ActiveNode>(o);
        if (n == "activeInHierarchy")
            return std::make_unique<ComputedNode>([o] { return Value::Bool(o->activeInHierarchy()); });
        if (n == "name") return MakeNode(o->name);
        if (n == "tag") return MakeNode(o->tag);
        if (n == "layer") return MakeNode(o->layer);
        if (n == "localPosition") return MakeNode(o->localPosition);
        if (n == "localScale") return MakeNode(o->localScale);
        if (n == "localEulerAngles") return MakeNode(o->localEulerAngles);
        // The world position is computed and cannot be written; a script moves the object through
        // localPosition, which is reached as a field.
        if (n == "position") return std::make_unique<ComputedNode>([o] { return Value::OfVec3(o->position()); });
        if (n == "childCount")
            return std::make_unique<ComputedNode>([o] { return Value::Int(static_cast<int64_t>(o->children().size())); });
        if (n == "siblingIndex") return std::make_unique<ComputedNode>([o] { return Value::Int(o->GetSiblingIndex()); });
        for (const char* w : kWidgetMembers)
            if (n == w)
                if (auto f = FindOnComponents(o, n)) return f;
        // A component found under this name wins over a child object with the same name.
        if (Component* c = o->FindComponent(n)) return detail::MakeComponentNode(c);
        for (auto* ch : o->children())
            if (ch->name == n) return std::make_unique<ObjectNode>(ch);
        return nullptr;
    }
    bool Call(std::string_view n, const std::vector<Value>& args, Value& out) override {
        if (!o_) return false;
        // With any other number of arguments the call is not refused here but offered to the
        // components below.
        if (n == "SetActive" && args.size() == 1) {
            o_->SetActive(args[0].AsBool());
            return true;
        }
        // Components are offered the operation in turn until one runs it, so it runs once even if
        // several list it.
        for (auto& c : o_->components()) {
            Reflector r(Reflector::Mode::Call, n, &args);
            c->Reflect(r);
            if (r.Called()) { out = r.Result(); return true; }
        }
        return false;
    }
    std::vector<std::string> Names() const override {
        std::vector<std::string> v{"active", "name", "tag", "position", "childCount"};
        if (o_)
            for (auto& c : o_->components()) v.emplace_back(c->ClassName());
        return v;
    }

private:
    // Writes go through SetActive and not straight to a flag, which is why this is no plain field
    // node.
    class ActiveNode final : public Node {
    public:
        explicit ActiveNode(GameObject* o) : o_(o) {}
        std::string Describe() const override { return "the active flag"; }
        Value Get() const override { return Value::Bool(o_->activeSelf()); }
        void Set(const Value& v) override { o_->SetActive(v.AsBool()); }

    private:
        GameObject* o_;
    };
    GameObject* o_;
};

// Answers for a component, and for its object when the component lacks the name. Like ObjectNode
// it accepts null, reads it as None and throws only when a member is asked for.
class ComponentNode final : public Node {
public:
    explicit ComponentNode(Component* c) : c_(c) {}
    std::string Describe() const override {
        return c_ ? std::string(c_->ClassName()) + " of " + c_->gameObject().name : "a missing component (null)";
    }
    Value Get() const override { return c_ ? Value::Text(c_->gameObject().name) : Value::None(); }
    NodePtr Member(std::string_view n) override {
        if (!c_) throw ReflectError("the reference is null; it has no member " + std::string(n));
        // The component's own fields come first, so a field it lists as "name" hides the object's
        // name.
        Reflector r(Reflector::Mode::Find, n);
        c_->Reflect(r);
        if (auto f = r.TakeFound()) return f;
        Component* c = c_;
        if (n == "enabled")
            return std::make_unique<ComputedNode>([c] { return Value::Bool(c->enabled()); });
        if (n == "gameObject") return std::make_unique<ObjectNode>(&c->gameObject());
        // A temporary node is enough: what Member returns refers to the scene object itself, not
        // to this node.
        ObjectNode obj(&c->gameObject());
        return obj.Member(n);
    }
    bool Call(std::string_view n, const std::vector<Value>& args, Value& out) override {
        if (!c_) return false;
        Reflector r(Reflector::Mode::Call, n, &args);
        c_->Reflect(r);
        // Falling through to the object lets a path that names one component call SetActive, or an
        // operation of another component on the same object.
        if (r.Called()) { out = r.Result(); return true; }
        ObjectNode obj(&c_->gameObject());
        return obj.Call(n, args, out);
    }
    std::vector<std::string> Names() const override {
        if (!c_) return {};
        Reflector r(Reflector::Mode::List);
        c_->Reflect(r);
        return r.TakeNames();
    }

private:
    Component* c_;
};

// The map is a local static, built on first use, because NEBULA_REGISTER_INSTANCE registers during
// static initialisation, when the order between source files is not fixed.
std::map<std::string, std::function<Component*()>>& Registry() {
    static std::map<std::string, std::function<Component*()>> r;
    return r;
}

struct Step {
    enum class Kind { Member, Index } kind;
    std::string name;
    int64_t index = 0;
};

// Splits "A.items[2].x" into head "A" and the steps items, [2] and x. The head ends at the first
// dot or bracket; after that each step has to begin with one of them, so "A[1]b" is refused at the
// b.
std::vector<Step> ParsePath(const std::string& path, std::string& head) {
    size_t k = 0;
    while (k < path.size() && path[k] != '.' && path[k] != '[') ++k;
    head = path.substr(0, k);
    std::vector<Step> steps;
    while (k < path.size()) {
        if (path[k] == '.') {
            // k moves past the dot first, so an empty name, as in "A..b" or a trailing dot, shows
            // up as e == k.
            size_t e = ++k;
            while (e < path.size() && path[e] != '.' && path[e] != '[') ++e;
            if (e == k) throw ReflectError("empty member name in " + path);
            steps.push_back({Step::Kind::Member, path.substr(k, e - k)});
            k = e;
        } else if (path[k] == '[') {
            const size_t e = path.find(']', k);
            if (e == std::string::npos) throw ReflectError("missing ] in " + path);
            const std::string num = path.substr(k + 1, e - k - 1);
            Value v = Value::Parse(num);
            if (v.kind != Value::Kind::Int) throw ReflectError("index [" + num + "] is not a whole number in " + path);
            steps.push_back({Step::Kind::Index, "", v.i});
            k = e + 1;
        } else {
            throw ReflectError("unexpected '" + std::string(1, path[k]) + "' in " + path);
        }
    }
    return steps;
}

// Builds the hint for error messages and stops at 40 names so that a large component does not
// flood the log. It is empty when the node lists nothing.
std::string Known(const Node& n) {
    auto names = n.Names();
    if (names.empty()) return "";
    std::string s = " (known: ";
    for (size_t i = 0; i < names.size() && i < 40; ++i) s += (i ? ", " : "") + names[i];
    return s + ")";
}

// A class with no static instance is reached through its one live component. When there are
// several, the one switched on is taken if it is the only one; otherwise the path is ambiguous.
Component* OnlyLiveComponent(const std::string& className, const std::string& path) {
    std::vector<Component*> found;
    if (Engine::Exists()) {
        std::vector<GameObject*> stack = Engine::Get().Roots();
        std::reverse(stack.begin(), stack.end());
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            // Children are pushed only after this test, so a destroyed object takes its whole
            // subtree out of the search.
            if (o->IsDestroyed()) continue;
            for (auto& c : o->components())
                if (c->ClassName() == className) found.push_back(c.get());
            for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(*it);
        }
    }
    if (found.empty())
        throw ReflectError("unknown class '" + className + "' in " + path +
                           ": no static instance is registered and no live component has that class");
    if (found.size() == 1) return found[0];
    // Three live components with one switched on give that one; with two switched on the path is
    // refused and both counts are reported.
    std::vector<Component*> on;
    for (Component* c : found)
        if (c->isActiveAndEnabled()) on.push_back(c);
    if (on.size() == 1) return on[0];
    throw ReflectError(std::to_string(found.size()) + " live " + className + " components (" +
                       std::to_string(on.size()) + " switched on); " + path + " needs exactly one");
}

// Resolves all but the last `keep` steps.
NodePtr Resolve(const std::string& path, size_t keep, std::vector<Step>& steps) {
    std::string head;
    steps = ParsePath(path, head);
    bool known = false;
    // Two cases give null here: a registered class whose instance is missing, which is an error,
    // and a class never registered, which is looked for in the scene. Only `known` tells them
    // apart.
    Component* inst = InstanceRegistry::Find(head, &known);
    if (!known) inst = OnlyLiveComponent(head, path);
    else if (!inst) throw ReflectError(head + " has no live instance (its Inst is null)");
    NodePtr node = detail::MakeComponentNode(inst);
    std::string sofar = head;
    // Adding keep to i, not subtracting it from the size, avoids wrapping below zero when there
    // are fewer steps than keep. With three steps and keep = 1, steps 0 and 1 are walked.
    for (size_t i = 0; i + keep < steps.size(); ++i) {
        const Step& s = steps[i];
        NodePtr next;
        if (s.kind == Step::Kind::Index) {
            next = node->Index(s.index);
            if (!next) throw ReflectError(sofar + " is not an array; [" + std::to_string(s.index) + "] is unknown");
            sofar += "[" + std::to_string(s.index) + "]";
        } else {
            if (s.name == "Length" || s.name == "Count") {
                if (auto size = node->Size()) {
                    // The size is copied because this node is replaced below. Where a node has no
                    // size, Length and Count are looked up as ordinary members.
                    const int64_t v = *size;
                    next = std::make_unique<ComputedNode>([v] { return Value::Int(v); });
                }
            }
            if (!next) next = node->Member(s.name);
            if (!next) throw ReflectError("unknown member '" + s.name + "' of " + sofar + Known(*node));
            sofar += "." + s.name;
        }
        // This frees the previous node, so a node must refer to the underlying data and never to
        // the node that made it.
        node = std::move(next);
    }
    return node;
}

}  // namespace

// Defined here because ComputedNode is local to this source file and the header's Property
// template cannot name it.
NodePtr Reflector::MakeComputed(std::function<Value()> get) { return std::make_unique<ComputedNode>(std::move(get)); }

NodePtr detail::MakeObjectNode(GameObject* obj) { return std::make_unique<ObjectNode>(obj); }
NodePtr detail::MakeComponentNode(Component* c) { return std::make_unique<ComponentNode>(c); }

void InstanceRegistry::Register(const std::string& className, std::function<Component*()> getter) {
    // Stores the getter, not an instance, so each Find sees the current one. Registering a name
    // again replaces its getter.
    Registry()[className] = std::move(getter);
}

Component* InstanceRegistry::Find(const std::string& className, bool* known) {
    auto it = Registry().find(className);
    if (known) *known = it != Registry().end();
    return it == Registry().end() ? nullptr : it->second();
}

std::vector<std::string> InstanceRegistry::Names() {
    std::vector<std::string> v;
    for (auto& [k, _] : Registry()) v.push_back(k);
    return v;
}

NodePtr ResolvePath(const std::string& path) {
    std::vector<Step> steps;
    return Resolve(path, 0, steps);
}

Value ReadPath(const std::string& path) {
    NodePtr node = ResolvePath(path);
    // Only the read is inside the try: errors from resolving already name the path. A record, for
    // example, has no value of its own, so its error gains the list of members to try.
    try {
        return node->Get();
    } catch (const ReflectError& e) {
        throw ReflectError(path + ": " + e.what() + "; read one of its members" + Known(*node));
    }
}

void WritePath(const std::string& path, const Value& v) { ResolvePath(path)->Set(v); }

Value CallPath(const std::string& path, const std::vector<Value>& args) {
    std::vector<Step> steps;
    std::string head;
    // Parsed once ahead of Resolve so that a path with nothing to call, such as "A" or "A.b[0]",
    // is refused before any lookup.
    auto parsed = ParsePath(path, head);
    if (parsed.empty() || parsed.back().kind != Step::Kind::Member)
        throw ReflectError("call needs Class.Operation, got " + path);
    // The last step is held back because it names an operation, not a member: "A.b.Go" resolves to
    // b, which is then asked to run Go.
    NodePtr owner = Resolve(path, 1, steps);
    Value out;
    // False means that no operation has this name; a wrong argument count throws from the
    // Reflector instead.
    if (!owner->Call(steps.back().name, args, out))
        throw ReflectError("unknown operation '" + steps.back().name + "' in " + path + Known(*owner));
    return out;
}

}  // namespace nebula
