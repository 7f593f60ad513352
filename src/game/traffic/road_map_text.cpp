/*
 * Turns road points into nested JSON text and back. The writer goes depth first from each listed
 * point, writes a target in full where it first meets it and refers to it by number afterwards.
 * The reader builds points as it parses, notes references as pending and fills them in once the
 * whole text is read, because an id stands at the end of its point and may come after references
 * to it. Both serve a single run, since their members carry the state of the walk. The reader's
 * parsing methods return false on failure, and the first error message is kept.
 */
#include "game/traffic/road_map_text.h"

#include <charconv>
#include <map>
#include <unordered_map>

namespace Game::Traffic {

namespace {

// ------------------------------------------------------------------------------------------------ writing

void WriteFloat(std::string& out, float value) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);  // shortest form that reads back the same
    out.append(buf, r.ptr);
}

class Writer {
public:
    explicit Writer(const std::vector<RoadPoint*>& points) {
        // The map gives both membership and the id, which is the index plus 1. The entries must
        // not be null, because the next loop reads their links.
        for (size_t i = 0; i < points.size(); ++i) m_index.emplace(points[i], i);
        // A point is named later exactly when it occurs more than once: in the list and as a link's target.
        for (const RoadPoint* p : points)
            for (const RoadLink& link : p->RoadLinks)
                if (m_index.contains(link.Link)) m_referenced.emplace(link.Link, true);
    }

    std::string Run(const std::vector<RoadPoint*>& points) {
        m_out = "{\"$content\":[";
        for (size_t i = 0; i < points.size(); ++i) {
            if (i) m_out += ',';
            Element(points[i]);
        }
        m_out += "],\"$type\":\"";
        m_out += RoadMapText::TypeName;
        m_out += "\"}";
        return std::move(m_out);
    }

private:
    // link is the next link to write. owesWidth is true while a link object is open, because its
    // target, perhaps a whole nested point, comes before its width.
    struct Frame {
        const RoadPoint* point;
        size_t link;
        bool owesWidth;
    };

    void Reference(const RoadPoint* p) { m_out += "{\"$ref\":\"" + std::to_string(m_index.at(p) + 1) + "\"}"; }

    void Open(const RoadPoint* p) {
        // Marked before its links are written, so a link back from a nested point becomes a
        // reference instead of nesting without end.
        m_written.emplace(p, true);
        m_out += "{\"Point\":{\"x\":";
        WriteFloat(m_out, p->Point.x);
        m_out += ",\"y\":";
        WriteFloat(m_out, p->Point.y);
        m_out += ",\"z\":";
        WriteFloat(m_out, p->Point.z);
        m_out += "},\"RoadLinks\":[";
    }

    void Close(const RoadPoint* p) {
        m_out += "],\"LineCount\":" + std::to_string(p->LineCount) + ",\"SpeedLimit\":";
        WriteFloat(m_out, p->SpeedLimit);
        // Two points linked to each other give point 1 with point 2 nested in its link; the link
        // back inside point 2 reads {"$ref":"1"} before the "$id":"1" written here, and the list's
        // second entry is {"$ref":"2"}.
        if (m_referenced.contains(p)) m_out += ",\"$id\":\"" + std::to_string(m_index.at(p) + 1) + "\"";
        m_out += '}';
    }

    /// A point in full or as a reference, depth-first through the links, without recursion.
    void Element(const RoadPoint* root) {
        if (m_written.contains(root)) return Reference(root);
        std::vector<Frame> stack;
        Open(root);
        stack.push_back({root, 0, false});
        while (!stack.empty()) {
            Frame& f = stack.back();
            if (f.owesWidth) {  // the previous link's target is written: close that link
                m_out += ",\"SpacerLineWidth\":";
                // f.link was advanced when the link was opened, so the open one is at f.link - 1.
                WriteFloat(m_out, f.point->RoadLinks[f.link - 1].SpacerLineWidth);
                m_out += '}';
                f.owesWidth = false;
            }
            if (f.link == f.point->RoadLinks.size()) {
                Close(f.point);
                stack.pop_back();
                continue;
            }
            const RoadLink& link = f.point->RoadLinks[f.link++];
            if (f.link > 1) m_out += ',';
            m_out += "{\"Link\":";
            // Set before the push below, which may move the frames and leave f dangling.
            f.owesWidth = true;
            // A link out of the list keeps its place and width but loses its target.
            if (!link.Link || !m_index.contains(link.Link)) {
                m_out += "null";
            } else if (m_written.contains(link.Link)) {
                Reference(link.Link);
            } else {
                Open(link.Link);
                stack.push_back({link.Link, 0, false});
            }
        }
    }

    std::string m_out;
    std::unordered_map<const RoadPoint*, size_t> m_index;
    std::unordered_map<const RoadPoint*, bool> m_referenced;
    std::unordered_map<const RoadPoint*, bool> m_written;
};

// ------------------------------------------------------------------------------------------------ reading

class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    std::optional<RoadPointList> Run(std::string* error) {
        if (!Top() || !Resolve()) {
            if (error) *error = m_error.empty() ? "malformed text" : m_error;
            return std::nullopt;
        }
        return std::move(m_list);
    }

private:
    // Where a point's body stands: among its members, just after the opening bracket of its links,
    // after a link, before a link, or inside one. The links [{"Link":null}] pass through
    // LinksOpen, LinkOpen, LinkMembers and LinksNext, then return to Members.
    enum class State { Members, LinksOpen, LinksNext, LinkOpen, LinkMembers };
    struct Frame {
        RoadPoint* point;
        State state;
        bool firstLinkMember = true;
    };
    struct PendingRef {
        RoadPoint* holder;  ///< null for the top-level list
        // An index, not a pointer to the link, because RoadLinks grows while later links are read.
        size_t slot;
        std::string id;
    };

    bool Fail(const char* why) {
        // Later failures on the way out do not replace the message, so it names the place where
        // reading first went wrong.
        if (m_error.empty()) m_error = std::string(why) + " at " + std::to_string(m_pos);
        return false;
    }
    void Space() {
        while (m_pos < m_text.size() &&
               (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' || m_text[m_pos] == '\n' || m_text[m_pos] == '\r'))
            ++m_pos;
    }
    char Peek() {
        Space();
        // The zero character given at the end of the text matches none of the characters asked
        // for, so Eat fails there without a check of its own.
        return m_pos < m_text.size() ? m_text[m_pos] : '\0';
    }
    bool Eat(char c) {
        if (Peek() != c) return false;
        ++m_pos;
        return true;
    }
    bool Expect(char c) { return Eat(c) || Fail("unexpected character"); }

    bool String(std::string& out) {
        if (!Eat('"')) return Fail("text expected");
        out.clear();
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == '"') return true;
            if (c == '\\') {
                if (m_pos >= m_text.size()) break;
                const char e = m_text[m_pos++];
                if (e == 'u') {
                    if (m_pos + 4 > m_text.size()) break;
                    m_pos += 4;  // names and ids are plain; an escaped character only has to be skipped
                    out += '?';
                } else {
                    out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                }
            } else {
                out += c;
            }
        }
        return Fail("unterminated text");
    }

    template <class T>
    bool Number(T& out) {
        Space();
        const char* begin = m_text.data() + m_pos;
        const char* end = m_text.data() + m_text.size();
        if (begin < end && *begin == '+') return Fail("number expected");
        T value{};
        auto r = std::from_chars(begin, end, value);
        if (r.ec == std::errc::result_out_of_range) return Fail("number out of range");
        if (r.ec != std::errc() || r.ptr == begin) return Fail("number expected");
        if constexpr (std::is_integral_v<T>) {
            // An integer member written as a float keeps its whole part only when it is whole.
            if (r.ptr < end && (*r.ptr == '.' || *r.ptr == 'e' || *r.ptr == 'E')) {
                // Reads the number again as a double: 2.0 becomes 2 and 1e2 becomes 100, while 2.5
                // differs from its whole part and fails.
                double d = 0;
                r = std::from_chars(begin, end, d);
                if (d != static_cast<double>(static_cast<T>(d))) return Fail("whole number expected");
                value = static_cast<T>(d);
            }
        }
        m_pos = size_t(r.ptr - m_text.data());
        out = value;
        return true;
    }

    /// Skips any value, nested to any depth.
    bool Skip() {
        const char c = Peek();
        if (c == '"') {
            std::string ignored;
            return String(ignored);
        }
        if (c != '{' && c != '[') {
            const size_t start = m_pos;
            while (m_pos < m_text.size() && std::string_view(",}] \t\r\n").find(m_text[m_pos]) == std::string::npos)
                ++m_pos;
            return m_pos > start || Fail("value expected");
        }
        int depth = 0;
        while (m_pos < m_text.size()) {
            const char d = m_text[m_pos];
            // Quoted text goes through String so that a bracket inside it does not change the
            // depth: in {"a":"}"} only the last brace brings it back to 0.
            if (d == '"') {
                std::string ignored;
                if (!String(ignored)) return false;
                continue;
            }
            ++m_pos;
            if (d == '{' || d == '[') ++depth;
            if (d == '}' || d == ']')
                if (--depth == 0) return true;
        }
        return Fail("unterminated value");
    }

    bool Key(std::string& key) { return String(key) && Expect(':'); }

    bool Top() {
        if (!Expect('{')) return false;
        bool first = true;
        bool sawContent = false;
        while (!Eat('}')) {
            // A comma must be followed by another key, so {"a":1,} fails in Key.
            if (!first && !Expect(',')) return false;
            first = false;
            std::string key;
            if (!Key(key)) return false;
            if (key == "$content") {
                if (Peek() != '[') {
                    if (!Skip()) return false;
                    continue;  // no array: no points
                }
                if (!Content()) return false;
                sawContent = true;
            } else if (key == "$type") {
                std::string type;
                if (!String(type)) return false;
                // A different type fails, but a text with no "$type" at all is accepted.
                if (type != RoadMapText::TypeName) return Fail("another type");
            } else if (!Skip()) {
                return false;
            }
        }
        Space();
        if (m_pos != m_text.size()) return Fail("text after the end");
        (void)sawContent;
        return true;
    }

    bool Content() {
        Expect('[');
        if (Eat(']')) return true;
        do {
            // The size of m_top is the slot that Element is about to fill, whether with a point or
            // with a null kept for a reference.
            if (!Element(nullptr, m_top.size())) return false;
        } while (Eat(','));
        return Expect(']');
    }

    /// Vec3 member: an object of x, y and z.
    bool Vector(engine::Vec3& v) {
        if (!Expect('{')) return false;
        bool first = true;
        while (!Eat('}')) {
            if (!first && !Expect(',')) return false;
            first = false;
            std::string key;
            if (!Key(key)) return false;
            float* axis = key == "x" ? &v.x : key == "y" ? &v.y : key == "z" ? &v.z : nullptr;
            // An axis not named in the text keeps its value, and other members are skipped.
            if (axis ? !Number(*axis) : !Skip()) return false;
        }
        return true;
    }

    /// Places a reference or a point at the holder's slot (or the top-level list); a point's body is read by the
    /// main loop.
    bool Element(RoadPoint* holder, size_t slot) {
        if (Peek() == 'n' && holder) return Skip();  // an empty link
        if (!Expect('{')) return false;
        if (Peek() == '}') return Fail("empty point");
        std::string key;
        if (!Key(key)) return false;
        // A reference is recognised by its first key; members after "$ref" are skipped.
        if (key == "$ref") {
            std::string id;
            if (!String(id)) return false;
            m_refs.push_back({holder, slot, id});
            // Holds the place in the list until Resolve knows the point.
            if (!holder) m_top.push_back(nullptr);
            while (Eat(','))
                if (!Key(key) || !Skip()) return false;
            return Expect('}');
        }
        RoadPoint& point = m_list.Add();
        if (holder)
            holder->RoadLinks[slot].Link = &point;
        else
            m_top.push_back(&point);
        std::vector<Frame> stack{{&point, State::Members}};
        // The first key is already read to tell a reference from a point, so its value is taken
        // here; Body expects a comma or a closing brace next.
        if (!Member(stack, key)) return false;
        return Body(stack);
    }

    bool Member(std::vector<Frame>& stack, const std::string& key) {
        Frame& f = stack.back();
        RoadPoint& p = *f.point;
        if (key == "Point") return Vector(p.Point);
        if (key == "LineCount") return Number(p.LineCount);
        if (key == "SpeedLimit") return Number(p.SpeedLimit);
        if (key == "$id") {
            std::string id;
            if (!String(id)) return false;
            // Ids must be unique, or a reference to one would be ambiguous.
            if (!m_ids.emplace(id, &p).second) return Fail("repeated id");
            return true;
        }
        if (key == "RoadLinks") {
            if (Peek() != '[') return Skip();
            ++m_pos;
            p.RoadLinks.clear();
            // Only the opening bracket is taken here; Body reads the links and sets the state back
            // to Members at the closing one.
            f.state = State::LinksOpen;
            return true;
        }
        return Skip();
    }

    /// The body of the point on top of the stack, and of every point nested in its links.
    bool Body(std::vector<Frame>& stack) {
        // Each turn takes one step for the innermost open point. When its brace closes, the frame
        // below goes on with the link it was in, so depth costs heap and not call stack.
        while (!stack.empty()) {
            Frame& f = stack.back();
            switch (f.state) {
                case State::Members: {
                    if (Eat('}')) {
                        stack.pop_back();
                        break;
                    }
                    std::string key;
                    if (!Expect(',') || !Key(key) || !Member(stack, key)) return false;
                    break;
                }
                case State::LinksOpen:
                    f.state = Eat(']') ? State::Members : State::LinkOpen;
                    break;
                case State::LinksNext:
                    if (Eat(']'))
                        f.state = State::Members;
                    else if (Expect(','))
                        f.state = State::LinkOpen;
                    else
                        return false;
                    break;
                case State::LinkOpen:
                    if (!Expect('{')) return false;
                    // The link is added before its members are read, so it is the last one while
                    // the frame is in LinkMembers.
                    f.point->RoadLinks.emplace_back();
                    f.state = State::LinkMembers;
                    f.firstLinkMember = true;
                    break;
                case State::LinkMembers: {
                    if (Eat('}')) {
                        f.state = State::LinksNext;
                        break;
                    }
                    if (!f.firstLinkMember && !Expect(',')) return false;
                    f.firstLinkMember = false;
                    std::string key;
                    if (!Key(key)) return false;
                    // Copied out because LinkTarget may push a frame and leave f dangling; f is
                    // not used after that call.
                    RoadPoint* holder = f.point;
                    const size_t slot = holder->RoadLinks.size() - 1;
                    if (key == "SpacerLineWidth") {
                        if (!Number(holder->RoadLinks[slot].SpacerLineWidth)) return false;
                    } else if (key == "Link") {
                        if (!LinkTarget(stack, holder, slot)) return false;
                    } else if (!Skip()) {
                        return false;
                    }
                    break;
                }
            }
        }
        return true;
    }

    /// A link's target: a reference, none, or a nested point whose body the loop reads next.
    bool LinkTarget(std::vector<Frame>& stack, RoadPoint* holder, size_t slot) {
        if (Peek() == 'n') return Skip();
        const size_t mark = m_pos;
        if (!Expect('{')) return false;
        std::string key;
        if (!Key(key)) return false;
        if (key == "$ref") {
            // Goes back to the brace, since Element reads a reference from its start.
            m_pos = mark;
            return Element(holder, slot);
        }
        RoadPoint& point = m_list.Add();
        holder->RoadLinks[slot].Link = &point;
        // The frame must be on the stack before Member runs, as Member works on the top one.
        stack.push_back({&point, State::Members});
        return Member(stack, key);
    }

    bool Resolve() {
        for (const PendingRef& ref : m_refs) {
            const auto found = m_ids.find(ref.id);
            if (found == m_ids.end()) return Fail(("unknown id " + ref.id).c_str());
            if (ref.holder)
                ref.holder->RoadLinks[ref.slot].Link = found->second;
            else
                m_top[ref.slot] = found->second;
        }
        // The list holds the points in the text's top-level order; points only nested in links follow.
        RoadPointList ordered;
        std::unordered_map<const RoadPoint*, bool> placed;
        std::vector<RoadPoint*> order;
        // If A nests B, B nests C and the list goes on with references to C and B, the points were
        // made as A, B, C but end up as A, C, B.
        for (RoadPoint* p : m_top)
            if (p && placed.emplace(p, true).second) order.push_back(p);
        // Reorder destroys points it is not given, so points found only in links are added to keep
        // those links valid.
        for (const auto& p : m_list.Points())
            if (placed.emplace(p.get(), true).second) order.push_back(p.get());
        m_list.Reorder(order);
        return true;
    }

    std::string_view m_text;
    size_t m_pos = 0;
    std::string m_error;
    RoadPointList m_list;
    std::vector<RoadPoint*> m_top;
    std::vector<PendingRef> m_refs;
    std::map<std::string, RoadPoint*> m_ids;
};

}  // namespace

std::string RoadMapText::Write(const std::vector<RoadPoint*>& points) { return Writer(points).Run(points); }

std::optional<RoadPointList> RoadMapText::Read(std::string_view text, std::string* error) {
    return Reader(text).Run(error);
}

}  // namespace Game::Traffic
