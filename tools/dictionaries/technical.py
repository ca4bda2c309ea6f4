"""Today's senses: computing and licence words as modern Japanese writes
them in ordinary technical prose.

EDICT's first sense of these words is the older, everyday one: "default"
is 不払い (failing to pay), "port" 港, "license" 免許, "reset" 植え替える
(replanting), "kernel" 中核, "execute" 処刑する. In manuals, READMEs and
licences, which is where a reader meets them today, Japanese writes the
loanword or the technical term (デフォルト, ポート, ライセンス, リセット,
カーネル, 実行する), and EDICT has those too, marked (comp) or glossed
with the word. Words EDICT does not know as such ("hostname",
"filesystem", "daemon" spelt so) are the solid spelling of a compound it
glosses ("host name" ホスト名, "file system" ファイルシステム).

How the list was chosen: the words of all the licences in
/usr/share/common-licenses and of the manual pages installed in sections
1, 5 and 8 (leaving out one cloud tool's three thousand pages, which would
have tilted the count to its own terms), counted, and the 1500 most
frequent read through in order with the filter's rendering beside each;
every word a technical reader would misread was given the entry of EDICT
that names its technical sense. Words whose everyday sense still reads
right in technical prose (ファイル "file", 画像 "image", 設定 "settings")
are not here, nor words whose everyday sense is still the main one in
general prose, where a noun of WordNet's most frequent (memory 記憶,
library 図書館, value 価値, process 過程, editor 編集者) would lose its
sense in a novel for the manual's. Never from a list of test words.

A second reading went further down the same count, without the cloud
tool's pages, to the 2500 most frequent words, after readers of rendered
manuals named what cost them most: here a word's computing or licence
sense is taken wherever a technical reader meets it more often than the
everyday one, even for frequent nouns ("value" 値, not 価値; "argument"
引数, not 議論; "function" 関数; "library" ライブラリ; "account" アカウント,
not a bank's 口座; "terms" and "conditions" of a licence 条件, not 期間
and 状態; "save" 保存する, not 救う; "print" 表示する, as manual pages
in Japanese write it). Their everyday sense is lost in a novel ("a
library" reads ライブラリ there too): the senses of technical prose were
judged worth more, as that is where readers turn to this program.
Verbs whose everyday word reads right in technical prose stay out ("fix"
直す, "quit" 辞める).

A third reading took the manual pages whose names start with n to z and
the READMEs of the packages so named, sentence by sentence, with the
rendering beside each: "check" is 確認する there (1400 times in those
pages and the licences, against 32 in three novels, where it is to hold
back: EDICT's first verb, 食い止める, misled in every manual), "entry"
エントリ (1600 times, 入口 "an entrance" before), "Python" the language
(300 times, にしきへび "the snake" before), "shutdown" シャットダウン
(270, 閉鎖 "a closure"), "manually" 手動 (110, spelt out in katakana);
and, none of them met more than four times in
the novels, "process" プロセス (1570 with its plural; 過程 misled in every
manual), "stack" スタック (620; it read as the verb 積む), "trace" トレース
(700), "plugin" プラグイン (200, spelt out プラジン), "container" コンテナ
(130, 容器), "symlink" (110), "passphrase" (100), "platform" (100, 教壇
"a lectern"), "interpreter" インタプリタ (100, 通訳 "a translator") and
"timezone" 時間帯, the solid spelling of EDICT's "time zone" (54).

A fourth reading counted the words and two-word terms of those manual
pages and READMEs (about a million words), rendered the 400 most
frequent that three novels use far less, and took those read in an older
or physical sense: "section" セクション (部分), "target" (標的), "manual"
(説明書), "multiple" 複数 (多重), "create" 作成する (生み出す), "local" and
"remote" (地元の, 遠隔の), "pane" (板), "elf" (妖精) and the like, and the
terms EDICT has as one word ("standard output" 標準出力, "object file",
"shared library", "file name"). "memory" (22 times in the novels) reads
メモリ only beside a neighbour that gives it (TECHNICAL_CONTEXT), and
"behavior" takes 動作 in its American spelling only, as the novels write
"behaviour" a hundred times.

A fifth reading took the 1500 most frequent nouns, adjectives, adverbs
and verbs of those manual pages and READMEs together with three novels,
each read in a few of its sentences, and gave the manuals' sense where
the rendering was an older, physical or learned one that the novels do
not need either: "arbitrary" 任意 (一方的な, "one-sided"), "original" 元
(独創的な, "creative"), "extra" 追加 (上積み), "actual" 実際 (実質上の),
"specification" 仕様 (指定), "installation" インストール (設備, "plant"),
"separator" 区切り文字 (分離器, a machine), "decompression" 展開 (減圧, a
diver's), "overhead" オーバーヘッド (架空), "mapping", "schema",
"alignment", "serial", "boolean" 真偽値 (spelt out), "deprecated" 廃止予定
(spelt out), "active" アクティブ (能動的な, a verb's voice), the verbs
"split" 分割する (分裂する), "toggle" 切り替える (止め釘, a peg) and
"analyze" 分析する (見つめ直す), and ZIP, WWW, ASCII, MIME and CBC among
the acronyms ("zip" read チャック, a zipper). "policy" stays 政策: the
novels lack it, but WordNet's tagged texts use it 60 times, as general
English means it, where the words above have at most a few dozen. The novels' words of that reading are the core's
(core_words.EVERYDAY_SENSES).

Every value must be an EDICT headword (the generator checks), so nothing
here is invented; only the choice among EDICT's entries is ours.
"""

# English noun -> EDICT headword. The plural takes the same line.
NOUNS = """
default         デフォルト
option          オプション
license         ライセンス
licence         ライセンス
licensee        ライセンシー
licensor        ライセンサー
port            ポート
login           ログイン
logout          ログアウト
hostname        ホスト名
filesystem      ファイルシステム
filename        ファイル名
pathname        パス名
username        ユーザー名
daemon          デーモン
module          モジュール
kernel          カーネル
command         コマンド
flag            フラグ
resource        リソース
configuration   設定
path            パス
storage         ストレージ
repository      リポジトリ
instance        インスタンス
index           インデックス
proxy           プロキシ
query           クエリ
interface       インターフェース
protocol        プロトコル
token           トークン
snapshot        スナップショット
script          スクリプト
archive         アーカイブ
template        テンプレート
firewall        ファイアウォール
bucket          バケット
cluster         クラスタ
binary          バイナリ
commit          コミット
boot            起動
usage           使用法
warranty        保証
merchantability 商品性
gnu             ＧＮＵ
linux           リナックス
firmware        ファームウェア
internet        インターネット
byte            バイト
distro          ディストリビューション
account         アカウント
application     アプリケーション
argument        引数
function        関数
variable        変数
value           値
string          文字列
character       文字
address         アドレス
field           フィールド
status          状態
property        プロパティ
root            ルート
session         セッション
terminal        端末
client          クライアント
library         ライブラリ
source          ソース
shell           シェル
error           エラー
exit            終了
bits            ビット
filter          フィルタ
config          設定
limit           制限
change          変更
author          作者
holder          保持者
fitness         適合性
royalty         使用料
terms           条件
conditions      条件
command line    コマンドライン
source code     ソースコード
check box       チェックボックス
checkbox        チェックボックス
home directory  ホームディレクトリ
open source     オープンソース
user name       ユーザー名
mean value      平均値
bug             バグ
driver          ドライバ
thread          スレッド
stream          ストリーム
browser         ブラウザ
hash            ハッシュ
tab             タブ
desktop         デスクトップ
menu            メニュー
domain          ドメイン
cell            セル
offline         オフライン
spreadsheet     スプレッドシート
release         リリース
feature         機能
support         サポート
performance     性能
distribution    配布
console         コンソール
profile         プロファイル
destination     宛先
attribute       属性
queue           キュー
hex             十六進
label           ラベル
pager           ページャ
counter         カウンター
utility         ユーティリティ
colon           コロン
offset          オフセット
line            行
size            サイズ
order           順序
setting         設定
search          検索
test            テスト
prompt          プロンプト
hook            フック
vendor          ベンダー
timestamp       タイムスタンプ
executable      実行ファイル
question        質問
public key      公開鍵
private key     秘密鍵
mailing list    メーリングリスト
registry        レジストリ
controller      コントローラ
pointer         ポインタ
brace           波括弧
propagation     伝播
framework       フレームワーク
hint            ヒント
convention      慣例
third party     第三者
locale          ロケール
dialog          ダイアログ
clipboard       クリップボード
slash           スラッシュ
january         一月
indices         インデックス
unsupported     非対応
mark            印
types           種類
python          パイソン
entry           エントリ
shutdown        シャットダウン
process         プロセス
plugin          プラグイン
passphrase      パスフレーズ
timezone        時間帯
interpreter     インタプリタ
container       コンテナ
symlink         シンボリックリンク
platform        プラットフォーム
stack           スタック
trace           トレース
section         セクション
target          ターゲット
manual          マニュアル
pattern         パターン
info            情報
local           ローカル
remote          リモート
global          グローバル
existing        既存
multiple        複数
control         制御
prefix          接頭辞
pane            ペイン
tool            ツール
arg             引数
dir             ディレクトリ
lib             ライブラリ
sample          サンプル
digest          ダイジェスト
branch          ブランチ
project         プロジェクト
device          デバイス
core            コア
linker          リンカ
runtime         ランタイム
uncompressed    非圧縮
behavior        動作
link            リンク
file name       ファイル名
object file     オブジェクトファイル
shared library  共有ライブラリ
standard output 標準出力
standard input  標準入力
standard error  標準エラー
line number     行番号
version number  バージョン番号
free software   フリーソフトウェア
symbol table    シンボルテーブル
double quote    二重引用符
original        元
missing         欠落
actual          実際
arbitrary       任意
extra           追加
double          二重
specification   仕様
installation    インストール
separator       区切り文字
schema          スキーマ
serial          シリアル
diagnostic      診断
dependency      依存関係
invocation      呼び出し
relocation      再配置
creation        作成
active          アクティブ
overhead        オーバーヘッド
custom          カスタム
mapping         マッピング
alignment       アライメント
decompression   展開
boolean         真偽値
cert            証明書
deprecated      廃止予定
"""

# Adverbs of manuals whose spelling no source renders (it came out in
# katakana, マナアリー): the noun of the manner, which reads right before
# its verb (手動 編集). Kept with the nouns' lines.
ADVERBS = """
manually        手動
optionally      任意
locally         ローカル
"""

# Latin abbreviations as the dictionaries meet them, their full stops
# spaced off: "e.g." (about 480 times in the tuning pages) read エ。グ。
# and "i.e." 私。エ。 ("I"), letter by letter.
ABBREVIATIONS = """
e 。 g 。         例えば
i 。 e 。         すなわち
"""

# English verb -> EDICT headword and its class (a noun that takes する is
# "vs"). Every form of the verb takes it, with the negations and modals.
VERBS = """
configure       設定 vs
install         インストール vs
uninstall       アンインストール vs
reset           リセット vs
delete          削除 vs
execute         実行 vs
compile         コンパイル vs
download        ダウンロード vs
upload          アップロード vs
mount           マウント vs
reboot          再起動 vs
restart         再起動 vs
enable          有効化 vs
distribute      配布 vs
redistribute    再配布 vs
modify          変更 vs
encode          エンコード vs
decode          デコード vs
encrypt         暗号化 vs
decrypt         復号 vs
access          アクセス vs
virtualize      仮想化 vs
customize       カスタマイズ vs
unmount         アンマウント vs
initialize      初期化 vs
compress        圧縮 vs
decompress      展開 vs
display         表示 vs
print           表示 vs
remove          削除 vs
match           一致 vs
merge           マージ vs
debug           デバッグ vs
dump            ダンプ vs
save            保存 vs
select          選択 vs
crash           クラッシュ vs
provide         提供 vs
grant           付与 vs
upgrade         アップグレード vs
restore         復元 vs
share           共有 vs
post            投稿 vs
scan            スキャン vs
apply           適用 vs
extract         抽出 vs
treat           扱う v5u
interpret       解釈 vs
associate       関連 vs
correspond      対応 vs
override        上書き vs
set             設定 vs
copy            コピー vs
load            読み込む v5m
succeed         成功 vs
switch          切り替える v1
type            入力 vs
represent       表す v5s
evaluate        評価 vs
paste           貼り付ける v1
invert          反転 vs
mark            マーク vs
launch          起動 vs
import          インポート vs
export          エクスポート vs
abort           中止 vs
check           確認 vs
create          作成 vs
license         ライセンス vs
link            リンク vs
split           分割 vs
toggle          切り替える v1
analyze         分析 vs
analyse         分析 vs
"""

# Phrases of two words whose second word turns the verb into a computing
# one; the forms of the first word take the line too. "connect to" (230
# times in the manual pages n-z and their READMEs, never in three novels)
# joins machines (接続する); "connect" alone keeps つなぐ, and the novels'
# "connected with" a family stays as it read.
PHRASES = """
log in          ログイン vs
log out         ログアウト vs
log on          ログイン vs
sign in         サインイン vs
connect to      接続 vs
"""


# Acronyms of computing, written in Japanese text as they are, in capitals
# (here fullwidth, which no later rule or the spelling stage touches): DNS
# spelt out in katakana is ドン, a word of its own. Chosen from the same
# count: the words written in capitals in at least 60% of their 15 or more
# occurrences in the licences and manual pages, that WordNet does not know
# as an English word, read through to leave out what is no acronym of
# general use (macro and option names, Unicode letter names); and the
# acronyms of the technical tuning text among its most frequent misses
# (SCSI, MBR, HOWTO, ID, OS, PC). "ram", "rom", "id" and "os" are here
# though WordNet has them as words (a sheep, a Gypsy, the psyche, a bone):
# in today's prose they are memory, an identifier and a system.
ACRONYMS = """
    acpi aes ansi api asn awk bom bre bsd cd cli crc csr css csv cuda dhcp dns
    dsa dtls dvd ecdsa eof fips fqdn gcm gid gpu gre gui guid hmac howto
    hsts html http https iana ibm icmp ide ieee iec igmp ip ipc iso jdk
    id jit jpeg json jvm kde kvm lan ldap lsb lvm lzma mbr mtu nat nfs nis
    ntp numa ocsp cpu pid pem crl elf oom os osx pc pci pdf pgp pkcs posix ram rfc rgb rom rpc rsa sasl
    scsi sdk sftp sha smp smtp sparc sql ssh ssl tcp tftp tls tpm
    ucs udp uefi ui uid unix uri url usb utf uuid vfs vlan vm vpn xdg xml
    yaml zip www ascii mime cbc
"""


# Everyday nouns that manuals use in a technical sense. A window, a key
# and a home are 窓, 鍵 and 家 to a novel's and a conversation's reader
# ("open the window", "my keys", "at home"), and that is how they read
# unless a neighbour says otherwise (TECHNICAL_CONTEXT). The manual pages
# (names n to z) write "window" about 1,700 times and the three novels
# 64, so a manual reader meets 窓 where no neighbour marks the sense ("the
# window"): the neighbours below are the most frequent of those pages'
# ("current window" 45, "new window" 33, "root window" 17, "active
# window" 10, "window manager" 40). A crypto key is 鍵 in Japanese too
# (秘密鍵, 公開鍵); a keyboard's is キー, marked by its name.
EVERYDAY = """
window          窓
key             鍵
home            家
mice            鼠
"""

# Two words that give the technical sense, and their Japanese in EDICT
# headwords (and the particles の, で), joined.
TECHNICAL_CONTEXT = """
new window      新しい ウィンドウ
current window  現在 の ウィンドウ
active window   アクティブ ウィンドウ
root window     ルート ウィンドウ
parent window   親 ウィンドウ
child window    子 ウィンドウ
target window   対象 ウィンドウ
main window     メイン ウィンドウ
terminal window 端末 ウィンドウ
browser window  ブラウザ ウィンドウ
popup window    ポップアップ ウィンドウ
window manager  ウィンドウマネージャ
window title    ウィンドウ タイトル
window size     ウィンドウ サイズ
window system   ウィンドウ システム
on windows      ウィンドウズ で
for windows     ウィンドウズ 用
any key         任意 の キー
enter key       エンターキー
return key      リターンキー
escape key      エスケープキー
esc key         エスケープキー
shift key       シフトキー
ctrl key        コントロールキー
control key     コントロールキー
tab key         タブキー
space key       スペースキー
arrow key       矢印キー
function key    ファンクションキー
shortcut key    ショートカット キー
hot key         ホットキー
sort key        ソートキー
primary key     主キー
foreign key     外部キー
key binding     キーバインド
home page       ホームページ
memory usage    メモリ 使用量
shared memory   共有 メモリ
virtual memory  仮想 メモリ
out of memory   メモリ 不足
memory limit    メモリ 制限
"""
CONTEXT_PARTICLES = {"の", "で"}


def fullwidth(word):
    return "".join(chr(ord(c) - ord("a") + ord("Ａ")) for c in word)


TECHNICAL_ACRONYMS = {w: fullwidth(w) for w in ACRONYMS.split()}

# The built-in table turns "I " into 私 before the text is lowercased, and
# it matches inside a word: "GUI is" reaches the dictionaries as "gu私 is"
# (read out as ガ私, "moth I"). Such a spelling is a key of its own.
# (Before a mark, "GUI." or "API,", the I stands before no space and is
# left alone.)
BROKEN_BY_I = "私"
TECHNICAL_ACRONYMS.update({w[:-1] + BROKEN_BY_I: fullwidth(w)
                           for w in ACRONYMS.split() if w.endswith("i")})


def parse(text, columns):
    rows = []
    for line in text.strip("\n").split("\n"):
        key, rest = line[:16].rstrip(" "), line[16:].split()
        if len(rest) != columns:
            raise ValueError("bad technical line %r" % line)
        rows.append((key,) + tuple(rest))
    return rows


TECHNICAL_NOUNS = dict((k, v) for k, v in parse(NOUNS, 1))
TECHNICAL_NOUNS.update((k, v) for k, v in parse(ADVERBS, 1))
TECHNICAL_NOUNS.update((k, v) for k, v in parse(ABBREVIATIONS, 1))
TECHNICAL_VERBS = dict((k, (h, c)) for k, h, c in parse(VERBS, 2))
EVERYDAY_NOUNS = dict((k, v) for k, v in parse(EVERYDAY, 1))


def parse_context(text):
    """key -> the parts of its Japanese, in order."""
    rows = {}
    for line in text.strip("\n").split("\n"):
        key, parts = line[:16].rstrip(" "), line[16:].split()
        if not parts or len(key) > 15:
            raise ValueError("bad technical context line %r" % line)
        rows[key] = parts
    return rows


CONTEXT_PARTS = parse_context(TECHNICAL_CONTEXT)
TECHNICAL_CONTEXT_NOUNS = {k: "".join(p) for k, p in CONTEXT_PARTS.items()}
TECHNICAL_PHRASES = dict((k, (h, c)) for k, h, c in parse(PHRASES, 2))


def check_headwords(headwords):
    """Every value must be an EDICT headword: the list chooses among the
    source's entries, it adds no words."""
    values = list(TECHNICAL_NOUNS.values()) + [
        h for h, _ in TECHNICAL_VERBS.values()] + [
        h for h, _ in TECHNICAL_PHRASES.values()] + list(
        EVERYDAY_NOUNS.values()) + [
        p for parts in CONTEXT_PARTS.values() for p in parts
        if p not in CONTEXT_PARTICLES]
    missing = sorted(v for v in values if v not in headwords)
    if missing:
        raise ValueError("technical entries that are no EDICT headword: %s"
                         % ", ".join(missing))
