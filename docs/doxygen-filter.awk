# Doxygen input filter: the headers document themselves in plain // comments,
# which Doxygen would skip. This turns them into Doxygen's forms on the way
# in, leaving the files alone:
#   - the comment block a file starts with describes the file; when it
#     begins "Name: ...", its first paragraph also describes the record of
#     that name, unless a comment of its own comes right before it;
#   - a comment block on lines of its own describes what follows it;
#   - a comment after code on the same line describes that line's member;
#   - a property accessor (GetName / SetName, the library's convention)
#     without a comment of its own (after it or on the lines before it) is
#     described as the getter or setter of that property;
#   - a field without a comment right under a commented field of the same
#     type that it pairs with (Width and Height, X and Y, Left and Top)
#     shares its comment (`int Width; // image size` over `int Height;`);
#   - inside a record, a section comment (after a blank line, over a run of
#     three or more declarations) becomes the heading of a member group,
#     its first sentence without a file reference the title ("Appearance
#     (appearance.cpp)." is "Appearance"); its members keep their own
#     comments, and one without a comment stays undocumented;
#   - a record at namespace scope shows the include line a program writes,
#     <orvalis/...>.
# Lines keep their numbers, so the warnings point at the real lines.
# Run once per file: `awk -f doxygen-filter.awk header.h`.
function is_comment(s) { return s ~ /^[ \t]*\/\// }
function is_blank(s) { return s ~ /^[ \t]*$/ }
function ends_declaration(s) { return s ~ /[;}][ \t]*$/ && s !~ /^[ \t]*(public|private|protected):/ && s !~ /^[ \t]*}/ }
# A trailing comment: code, then // outside a string.
function trailing(s,    pos) {
    pos = index(s, "//")
    if (pos > 1 && substr(s, 1, pos - 1) !~ /"/ && substr(s, pos, 3) != "///")
        return substr(s, 1, pos - 1) "///<" substr(s, pos + 2)
    return s
}
# Whether two field names are the two halves of one pair: Width and
# Height, X and Y, Left and Top, with the same stem.
function pairs(a, b) {
    return (a ~ /Width$/ && b == substr(a, 1, length(a) - 5) "Height") ||
           (a ~ /X$/ && b == substr(a, 1, length(a) - 1) "Y") ||
           (a ~ /Left$/ && b == substr(a, 1, length(a) - 4) "Top")
}
# Where the first sentence of a text ends: at a full stop followed by a
# space or the end, not one inside a file name.
function sentence_end(text,    i) {
    for (i = 1; i <= length(text); i++)
        if (substr(text, i, 1) == "." && (i == length(text) || substr(text, i + 1, 1) == " ")) return i
    return length(text)
}
# The first sentence of a text (up to a full stop that ends it, not one
# inside a file name), without parenthesised file references.
function title_of(text,    i, c, t) {
    t = text
    for (i = 1; i <= length(text); i++) {
        c = substr(text, i, 1)
        if (c == "." && (i == length(text) || substr(text, i + 1, 1) == " ")) { t = substr(text, 1, i - 1); break }
    }
    gsub(/ *\([^()]*\.(cpp|h)[^()]*\)/, "", t)
    sub(/^[ \t]+/, "", t); sub(/[ \t]+$/, "", t)
    return t
}
# The include line of the header as programs write it: the source tree's
# folders are under orvalis/, and so are the layer's two headers.
function include_name(path,    parts, k) {
    k = split(path, parts, "/")
    if (k >= 2 && parts[k - 1] ~ /^(controls|forms|graphics|menus|buttons|containers)$/)
        return "orvalis/" parts[k - 1] "/" parts[k]
    return "orvalis/" parts[k]
}
{ line[NR] = $0 }
END {
    n = NR
    name = FILENAME; sub(/.*\//, "", name)
    # The banner.
    i = 1; banner_name = ""; banner_text = ""; para = 1
    while (i <= n && is_comment(line[i])) {
        text = line[i]; sub(/^[ \t]*\/\//, "", text)
        if (i == 1) {
            if (match(text, /^ [A-Za-z_][A-Za-z0-9_]*:/)) banner_name = substr(text, 2, RLENGTH - 2)
            out[i] = "/// \\file " name text
        } else {
            out[i] = "///" text
        }
        if (is_blank(text)) para = 0
        if (para) banner_text = banner_text text
        i++
    }
    gsub(/\*\//, "* /", banner_text)
    group_end = 0
    for (; i <= n; i++) {
        l = line[i]
        if (is_comment(l)) {
            lead = l; sub(/\/\/.*/, "", lead)
            text = l; sub(/^[ \t]*\/\//, "", text)
            out[i] = lead "///" text
            # The first line of an indented block after a blank line: a
            # section when three or more declarations follow the block.
            if (lead != "" && (i == 1 || !is_comment(line[i - 1]))) {
                if (is_blank(line[i - 1]) || line[i - 1] ~ /{[ \t]*$/) {
                    j = i; block = ""
                    while (j <= n && is_comment(line[j])) {
                        t = line[j]; sub(/^[ \t]*\/\/ ?/, "", t); block = block (block == "" ? "" : " ") t; j++
                    }
                    last = j - 1
                    count = 0
                    # The run goes on to a blank line, the record's end or an
                    # access label; members' own comments are part of it.
                    while (j <= n && !is_blank(line[j]) && line[j] !~ /^[ \t]*}/ && line[j] !~ /^[ \t]*(public|private|protected):/) {
                        if (!is_comment(line[j]) && ends_declaration(line[j])) count++
                        j++
                    }
                    title = title_of(block)
                    first = substr(block, 1, sentence_end(block))
                    if (count >= 3 && title != "" && (first ~ /\([A-Za-z0-9_]+\.(cpp|h)\)/ || first ~ /^Fields, in record order/)) {
                        # A heading: the first sentence titles a member group,
                        # which closes on the line that ends the run. What the
                        # block says after it describes the group, or, when
                        # it starts on a line of its own, the next member.
                        end_at = sentence_end(block)
                        used = 0; split_at = 0
                        for (k = i; k <= last; k++) {
                            t = line[k]; sub(/^[ \t]*\/\/ ?/, "", t)
                            if (used + length(t) == end_at && k < last) split_at = k
                            used += length(t) + 1
                        }
                        if (split_at) {
                            out[i] = lead "/** \\name " title " */ /*@{*/"
                            for (k = i + 1; k <= split_at; k++) out[k] = ""
                            heading_only[split_at] = 1
                        } else {
                            out[i] = lead "/** \\name " title (last > i ? "" : " */ /*@{*/")
                            used = 0; carry = ""
                            for (k = i; k <= last; k++) {
                                t = line[k]; sub(/^[ \t]*\/\/ ?/, "", t)
                                rest = ""
                                if (used + length(t) + 1 > end_at) rest = substr(t, end_at - used + 1)
                                if (used >= end_at) rest = t
                                sub(/^ +/, "", rest)
                                if (k > i) out[k] = lead " * " carry rest (k == last ? " */ /*@{*/" : "")
                                else carry = rest (rest != "" ? " " : "")
                                if (k > i) carry = ""
                                used += length(t) + 1
                            }
                            heading_only[last] = 1
                            i = last
                        }
                        group_end = j
                    }
                }
            }
            continue
        }
        if (group_end == i) {
            out[i] = "/*@}*/ " l
            group_end = 0
            if (is_blank(l)) continue
            l = out[i]
        }
        o = trailing(l)
        if (o == l && (!is_comment(line[i - 1]) || heading_only[i - 1]) && match(l, /^[ \t]+[A-Za-z_][A-Za-z0-9_:<>*& ]*[ *&](Get|Set)[A-Z][A-Za-z0-9]*\(/)) {
            accessor = substr(l, RSTART, RLENGTH - 1); sub(/.*[ *&]/, "", accessor)
            if (ends_declaration(l))
                o = l " ///< The " substr(accessor, 4) " property (" (substr(accessor, 1, 3) == "Get" ? "getter" : "setter") ")."
        }
        if (o == l && match(l, /^[ \t]+[A-Za-z_][A-Za-z0-9_:<>*& ]*[ *&][A-Za-z_][A-Za-z0-9_]*;[ \t]*$/)) {
            type = l; sub(/[A-Za-z_][A-Za-z0-9_]*;[ \t]*$/, "", type); gsub(/[ \t]/, "", type)
            fname = l; sub(/;[ \t]*$/, "", fname); sub(/.*[ *&]/, "", fname)
            if (type == field_type && field_doc != "" && pairs(field_name, fname)) o = l " ///<" field_doc
        }
        field_type = ""; field_doc = ""; field_name = ""
        # Only a comment of the line's own is shared, never a shared one.
        if (l ~ /\/\// && match(o, /^[ \t]+[A-Za-z_][A-Za-z0-9_:<>*& ]*[ *&][A-Za-z_][A-Za-z0-9_]*;[ \t]*\/\/\/</)) {
            field_type = substr(o, 1, RLENGTH); sub(/[A-Za-z_][A-Za-z0-9_]*;[ \t]*\/\/\/<$/, "", field_type); gsub(/[ \t]/, "", field_type)
            field_doc = substr(o, RLENGTH + 1)
            field_name = substr(o, 1, RLENGTH); sub(/;[ \t]*\/\/\/<$/, "", field_name); sub(/.*[ *&]/, "", field_name)
        }
        # The record the banner names, when no comment of its own precedes it.
        if (banner_name != "" && !is_comment(line[i - 1]) && l ~ ("^(struct|class) " banner_name "[ :{]"))
            o = "/** " banner_text " */ " o
        if (l ~ /^(struct|class) [A-Za-z_][A-Za-z0-9_]* *[:{]/)
            o = "/** \\headerfile " name " <" include_name(FILENAME) "> */ " o
        out[i] = o
    }
    for (i = 1; i <= n; i++) print out[i]
}
