"""Acronyms, tool names and file-name parts of manual pages, kept readable.

A token no dictionary knows is spelt out in katakana letter by letter, and
for the names a manual is full of that reads as nonsense: "GPL" グプル,
"ASCII" アスシ私, "xz" クスズ, "stdout" ストダウト, "gzip" グジプ. Japanese
technical writing leaves such names in Latin letters; the dictionaries may
not write Latin letters (a later key or the spelling stage would take them
again), so these come out in fullwidth letters, which no later rule reads,
as EDICT writes its own acronyms (ＳＳＬ, ＨＴＴＰ): capitals for an
acronym, small letters for a command or a file-name part, as it is typed.

Chosen by a count of the manual pages of section 1 named n to z and of the
READMEs of the packages so named (a million tokens), over the tokens the
filter spelt out wholly:

- ACRONYMS: written in capitals in at least 60% of their 15 or more
  occurrences there, never met in three novels (Emma, Mansfield Park,
  Sense and Sensibility), and read through: what is an acronym of general
  use, a unit, a signal or an environment variable stays; two-letter
  pieces of one program's output (PP, TP, RR) and words in capitals
  (OPTIONS, CHAINING) do not. Most are no English word for WordNet; those
  it knows (ASCII, MB, UTC, DOS, FAQ) read in those texts only as the
  acronym. "ca", "pt", "mm", "res" and the like are left out: "can't"
  reaches the dictionaries as "ca not", and the others are everyday
  abbreviations or Latin.
- TOOLS: lowercase in at least 80% of their 30 or more occurrences (50%
  for a name also written with capitals as a product, OpenSSL), the name
  of a command installed with a manual page or a program, no English word
  for WordNet, never met in the novels; and the lowercase names of streams,
  file types and libraries that manuals use as words (stdout, txt, conf,
  malloc, zlib). A command that is also an English word ("timeout",
  "stat", "tabs", "comm", "init") keeps its reading.
"""

from . import technical

ACRONYMS = """
    abi amd ascii bcj bfd bpf cbc cfb coff ctf dh dll dn dos drd dsp ebcdic
    esc evex faq fido fpu gb gost gpl gtk hitm icu irc isa kb krl lessopen
    llvm lma mb mips mit msdos nul oid pam pcr pe pebs pfa pfb pgdata pghost
    pgport pkzip pmu psk pss readme repl sgml sgr sigint sigterm sse tsa tsc
    tz utc vax vma vmcs wal winedebug wineprefix xkb aix todo
"""

TOOLS = """
    binutils cgroup cmd cmp conf coreutils debuginfo diff dgst ecparam exe
    expr gcc gdb genpkey genrsa gprof gprofng grep groff gunzip gz gzip
    initdb js kallsyms ld lesskey ls lzip malloc mawk mmap ncurses objcopy
    objdump openssl passwd perf perldoc pgbench pgrep pkeyutl pkgconf pkill
    postgres printf psql pstree py ranlib readelf rm rpcgen runuser scp sed
    smime stderr stdin stdout strace su sudo syscall systemctl systemd tbl
    tclsh termcap terminfo tmux tput troff tset tty txt ucf uname unshare
    vgdb vmlinux winedbg wineserver xauth xclip xdotool xxd xz zipinfo zlib
    zstd
"""


def fullwidth(word, capitals):
    base = ord("Ａ") if capitals else ord("ａ")
    return "".join(chr(ord(c) - ord("a") + base) for c in word)


def tokens():
    """Key to fullwidth rendering, for the noun file (which adds the
    plural). An acronym in "i" is also a key in the spelling the built-in
    "I " rule leaves ("ABI is" reaches the dictionaries as "ab私 is")."""
    rows = {}
    for word in ACRONYMS.split():
        rows[word] = fullwidth(word, True)
        if word.endswith("i"):
            rows[word[:-1] + technical.BROKEN_BY_I] = rows[word]
    for word in TOOLS.split():
        rows[word] = fullwidth(word, False)
    # The technical list's own acronyms and senses keep their lines.
    for key in list(rows):
        if key in technical.TECHNICAL_ACRONYMS or \
                key in technical.TECHNICAL_NOUNS:
            del rows[key]
    return rows


TOKENS = tokens()


# An acronym joined to a version or a number ("UTF-8", "IPv6", "X11",
# "LZMA2", "SHA256") is one token to the dictionaries, whose keys are
# letters only, so it reaches the spelling stage whole (アトフ-8, イプヴ6).
# rome.txt, which reads substrings, takes its letters there instead, at
# the start of a word and only before the digit or hyphen that makes it
# the acronym; the digits stay as they are. The most frequent such
# tokens of the same count (each 24 times or more).
JOINED = """
    utf- utf8 utf1 ipv4 ipv6 x11 i386 lzma1 lzma2 tlsv1 tpm2 sha1 sha2 sha3
    sha5 fido2
"""


def joined_rules():
    """rome.txt lines: " utf-" to " ＵＴＦ-"; "i386" keeps its small i
    and "IPv6" its small v, as they are written."""
    rules = []
    for prefix in JOINED.split():
        letters = prefix.rstrip("-0123456789")
        rest = prefix[len(letters):]
        small = letters if letters == "i" else letters[-1] if \
            letters.endswith("v") else ""
        rules.append((" " + prefix, " " + fullwidth(
            letters[:len(letters) - len(small)], True)
            + fullwidth(small, False) + rest))
    return rules


ROME_RULES = joined_rules()
