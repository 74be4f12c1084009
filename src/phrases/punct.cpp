#include "phrases/punct.hpp"

namespace velkish {

namespace {

// Line breaks and tabs first, then every spaced mark (the full stop twice).
constexpr PhrasePair punct_pairs[] = {
    {"\n", "\n "},
    {"\r", " \r"},
    {"\t", " \t "},
    {".", " . "},
    {"?", " ? "},
    {"(", " ( "},
    {")", " ) "},
    {"\"", " \" "},
    {"'", " ' "},
    {"!", " ! "},
    {"@", " @ "},
    {"#", " # "},
    {"%", " % "},
    {"^", " ^ "},
    {"&", " & "},
    {".", " . "},
    {"*", " * "},
    {"+", " + "},
    {"=", " = "},
    {"/", " / "},
    {"\\", " \\ "},
    {"[", " [ "},
    {"]", " ] "},
    {"{", " { "},
    {"}", " } "},
    {":", " : "},
    {";", " ; "},
    {"`", " ` "},
    {"~", " ~ "},
    {",", " , "},
    {"-", " - "},
};

// Takes out exactly the spaces that pass_punct put in, and every literal marker.
constexpr PhrasePair ditch_pairs[] = {
    {"\n ", "\n"},
    {" \r", "\r"},
    {" \t ", "\t"},
    {"|", ""},
    {" . ", "."},
    {" ? ", "?"},
    {" ( ", "("},
    {" ) ", ")"},
    {" \" ", "\""},
    {" ' ", "'"},
    {" ! ", "!"},
    {" @ ", "@"},
    {" # ", "#"},
    {" % ", "%"},
    {" ^ ", "^"},
    {" & ", "&"},
    {" . ", "."},
    {" * ", "*"},
    {" + ", "+"},
    {" = ", "="},
    {" / ", "/"},
    {" \\ ", "\\"},
    {" [ ", "["},
    {" ] ", "]"},
    {" { ", "{"},
    {" } ", "}"},
    {" : ", ":"},
    {" ; ", ";"},
    {" ` ", "`"},
    {" ~ ", "~"},
    {" , ", ","},
    {" - ", "-"},
};

}  // namespace

const PhrasePass pass_punct{"pass_punct", punct_pairs};
const PhrasePass pass_ditch_literal{"pass_ditch_literal", ditch_pairs};

}  // namespace velkish
