// Integer expressions (see expression.h): a recursive descent over the C
// operator precedence levels, in 64-bit arithmetic; callers keep the low
// 32 or 16 bits they need.
#include "resource_compiler/expression.h"

#include <cctype>
#include <string>

namespace orvx::resource_compiler {
namespace {

// Reads one expression by recursive descent: Conditional calls Binary, which climbs from level 0
// to level 10 and there hands over to Unary, and a parenthesis in Unary starts again at
// Conditional. The position is the caller's own variable, held by reference, so a reading leaves
// it at the first token it did not use. The token list is held by reference too and must outlive
// the reader.
class Reader {
  public:
    Reader(const Tokens& tokens, std::size_t& pos, bool conditional)
        : tokens_(tokens), pos_(pos), conditional_(conditional) {}

    // Both branches are read whichever one is chosen, because reading is also what moves the
    // position past them. The recursion groups to the right: 0 ? 1 : 0 ? 2 : 3 reads as 0 ? 1 : (0
    // ? 2 : 3) and gives 3.
    long long Conditional() {
        long long c = Binary(0);
        if (IsPunct("?")) {
            ++pos_;
            long long a = Conditional();
            Expect(":");
            long long b = Conditional();
            return c ? a : b;
        }
        return c;
    }

    // Works from left to right on the running value, so NOT clears only bits set before it. From
    // 0x50000000, the list NOT 0x40000000 | 3 gives first 0x10000000 and then 0x10000003. Operands
    // are read one level above |, which leaves the | for this loop to see.
    long long Style(long long value) {
        for (;;) {
            if (IsName("NOT")) {
                ++pos_;
                value &= ~Binary(OrLevel() + 1);
            } else {
                value |= Binary(OrLevel() + 1);
            }
            if (!IsPunct("|")) return value;
            ++pos_;
        }
    }

  private:
    // Past the end this repeats the last token, so the callers need no bounds check of their own.
    // The list must not be empty, and should close with an End token, which matches no operator or
    // operand.
    const Token& Peek() const { return tokens_[pos_ < tokens_.size() ? pos_ : tokens_.size() - 1]; }
    bool IsPunct(const char* p) const { return Peek().kind == TokenKind::Punct && Peek().text == p; }
    bool IsName(const char* p) const { return Peek().kind == TokenKind::Name && Peek().text == p; }
    void Expect(const char* p) {
        if (!IsPunct(p)) Fail(Peek(), std::string("expected '") + p + "' in an expression");
        ++pos_;
    }

    // Binary operators by level, loosest first.
    static int OrLevel() { return 2; }
    // The row index is the level: || is 0, | is 2, * is 9. Shorter rows are padded with null
    // pointers, hence the test of o. A new row means changing OrLevel and the 10 both here and in
    // Binary.
    static int LevelOf(const std::string& op) {
        static const char* const levels[][4] = {
            {"||"},       {"&&"},     {"|"},          {"^"}, {"&"}, {"==", "!="}, {"<", ">", "<=", ">="},
            {"<<", ">>"}, {"+", "-"}, {"*", "/", "%"}};
        for (int level = 0; level < 10; ++level)
            for (const char* o : levels[level])
                if (o && op == o) return level;
        return -1;
    }

    // Reads the operators of one level, the tighter ones being taken inside its operands: 1 + 2 *
    // 3 at level 8 gets 1 and then 6 from level 9. Comparisons and logical operators yield 1 or 0.
    // A shift count outside 0 to 62 yields 0, since C++ leaves a shift by 64 or more undefined.
    long long Binary(int level) {
        if (level == 10) return Unary();
        long long left = Binary(level + 1);
        // The right operand is read one level tighter, so equal operators group to the left: 10 -
        // 4 - 3 becomes 6 and then 3.
        while (Peek().kind == TokenKind::Punct && LevelOf(Peek().text) == level) {
            // "| NOT x" belongs to a style list, not to an expression.
            if (level == OrLevel() && pos_ + 1 < tokens_.size() && tokens_[pos_ + 1].kind == TokenKind::Name &&
                tokens_[pos_ + 1].text == "NOT")
                return left;
            std::string op = Peek().text;
            const Token& at = Peek();
            ++pos_;
            long long right = Binary(level + 1);
            if (op == "||") left = left || right;
            else if (op == "&&") left = left && right;
            else if (op == "|") left |= right;
            else if (op == "^") left ^= right;
            else if (op == "&") left &= right;
            else if (op == "==") left = left == right;
            else if (op == "!=") left = left != right;
            else if (op == "<") left = left < right;
            else if (op == ">") left = left > right;
            else if (op == "<=") left = left <= right;
            else if (op == ">=") left = left >= right;
            else if (op == "<<") left = right >= 0 && right < 63 ? left << right : 0;
            else if (op == ">>") left = right >= 0 && right < 63 ? left >> right : 0;
            else if (op == "+") left += right;
            else if (op == "-") left -= right;
            else if (op == "*") left *= right;
            else {
                if (right == 0) Fail(at, "division by zero");
                left = op == "/" ? left / right : left % right;
            }
        }
        return left;
    }

    // A cast: "(" type names ")" before an operand. Narrow types keep
    // their bits; the others are 32-bit.
    bool Cast(long long* mask, bool* signedShort) {
        // Only p looks ahead; pos_ moves once the whole cast is certain, so after false Unary can
        // still read the same parenthesis as a grouping one.
        std::size_t p = pos_ + 1;
        std::string type;
        while (p < tokens_.size() && (tokens_[p].kind == TokenKind::Name ||
                                      (tokens_[p].kind == TokenKind::Punct && tokens_[p].text == "*"))) {
            type += tokens_[p].text + " ";
            ++p;
        }
        if (type.empty() || p >= tokens_.size() || tokens_[p].kind != TokenKind::Punct || tokens_[p].text != ")")
            return false;
        if (!StartsExpression(tokens_, p + 1)) return false;
        pos_ = p + 1;
        *mask = 0xFFFFFFFFLL;
        *signedShort = false;
        // Every name in type carries a trailing space, which the strings compared here must have
        // too. A pointer type such as WORD * matches none of them and keeps the 32-bit mask.
        if (type == "WORD " || type == "USHORT " || type == "unsigned short " || type == "ATOM ") *mask = 0xFFFF;
        else if (type == "BYTE " || type == "UCHAR " || type == "unsigned char ") *mask = 0xFF;
        else if (type == "SHORT " || type == "short ") *mask = 0xFFFF, *signedShort = true;
        return true;
    }

    long long Unary() {
        const Token& t = Peek();
        if (t.kind == TokenKind::Punct) {
            if (t.text == "-") return ++pos_, -Unary();
            if (t.text == "+") return ++pos_, Unary();
            if (t.text == "~") return ++pos_, ~Unary();
            if (t.text == "!") return ++pos_, !Unary();
            if (t.text == "(") {
                long long mask = 0;
                bool signedShort = false;
                if (Cast(&mask, &signedShort)) {
                    // The cast takes just the next operand: (WORD)-1 is -1 & 0xFFFF, or 65535, and
                    // (SHORT)0xFFFF is 65535 - 65536, or -1.
                    long long v = Unary() & mask;
                    if (signedShort && v >= 0x8000) v -= 0x10000;
                    return v;
                }
                ++pos_;
                long long v = Conditional();
                Expect(")");
                return v;
            }
        }
        if (t.kind == TokenKind::Number) {
            ++pos_;
            return t.value;
        }
        if (t.kind == TokenKind::Name) {
            if (conditional_) {
                ++pos_;
                return 0;
            }
            Fail(t, "'" + t.text + "' is not defined as a number");
        }
        Fail(t, t.kind == TokenKind::End ? "an expression is missing at the end"
                                         : "expected a number, not '" + t.text + "'");
    }

    const Tokens& tokens_;
    std::size_t& pos_;
    bool conditional_;
};

}  // namespace

long long ReadExpression(const Tokens& tokens, std::size_t& pos, bool conditional) {
    return Reader(tokens, pos, conditional).Conditional();
}

long long ReadStyle(const Tokens& tokens, std::size_t& pos, long long initial) {
    return Reader(tokens, pos, false).Style(initial);
}

// A name does not count, though Reader accepts one in a conditional. Cast relies on this test to
// tell a type from a grouped operand.
bool StartsExpression(const Tokens& tokens, std::size_t pos) {
    if (pos >= tokens.size()) return false;
    const Token& t = tokens[pos];
    if (t.kind == TokenKind::Number) return true;
    if (t.kind == TokenKind::Punct)
        return t.text == "(" || t.text == "-" || t.text == "~" || t.text == "!" || t.text == "+";
    return false;
}

}  // namespace orvx::resource_compiler
