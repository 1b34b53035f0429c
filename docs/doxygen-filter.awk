# Doxygen input filter: the headers document themselves in plain // comments,
# which Doxygen would skip. This turns them into Doxygen's forms on the way
# in, leaving the files alone:
#   - the comment block a file starts with describes the file; when it
#     begins "Name: ...", its first paragraph also describes the record of
#     that name, unless a comment of its own comes right before it;
#   - a comment block on lines of its own describes what follows it;
#   - a comment after code on the same line describes that line's member;
#   - a property accessor (GetName / SetName, the library's convention)
#     without a comment of its own is described as the getter or setter of
#     that property;
#   - a field without a comment right under a commented field of the same
#     type that it pairs with (Width and Height, X and Y, Left and Top)
#     shares its comment (`int Width; // image size` over `int Height;`);
#   - inside a record, a section comment (after a blank line, over a run of
#     three or more declarations) also describes the run's later member
#     functions that have no comment of their own, by its first sentence.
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
    run_doc = ""; members = 0
    for (; i <= n; i++) {
        l = line[i]
        if (is_comment(l)) {
            lead = l; sub(/\/\/.*/, "", lead)
            text = l; sub(/^[ \t]*\/\//, "", text)
            out[i] = lead "///" text
            # The first line of an indented block after a blank line: a
            # section when three or more declarations follow the block.
            if (lead != "" && (i == 1 || !is_comment(line[i - 1]))) {
                run_doc = ""; members = 0
                if (is_blank(line[i - 1]) || line[i - 1] ~ /{[ \t]*$/) {
                    j = i; block = ""
                    while (j <= n && is_comment(line[j])) {
                        t = line[j]; sub(/^[ \t]*\/\//, "", t); block = block t; j++
                    }
                    count = 0
                    while (j <= n && !is_blank(line[j]) && !is_comment(line[j]) && line[j] !~ /^[ \t]*}/) {
                        if (ends_declaration(line[j])) count++
                        j++
                    }
                    if (count >= 3 && match(block, /[^.]*\./)) {
                        run_doc = substr(block, 1, RLENGTH); members = 0
                    }
                }
            }
            continue
        }
        if (is_blank(l) || l ~ /^[ \t]*}/) run_doc = ""
        o = trailing(l)
        if (run_doc != "" && ends_declaration(l) && l ~ /\(/) {
            if (members > 0 && o == l) o = l " ///<" run_doc
            members++
        }
        if (o == l && match(l, /^[ \t]+[A-Za-z_][A-Za-z0-9_:<>*& ]*[ *&](Get|Set)[A-Z][A-Za-z0-9]*\(/)) {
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
        out[i] = o
    }
    for (i = 1; i <= n; i++) print out[i]
}
