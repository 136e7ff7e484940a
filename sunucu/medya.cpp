/*
 * Produces every film, image and stream of the operator by running ffmpeg as child processes, each
 * owned by a Surec that kills and reaps it. Medya first clears leftovers and starts a sweeper
 * thread; hazirla() then starts a second thread that makes the missing films and images, writing
 * under temporary names and renaming on success, so a file under its final name is complete.
 * Requests wait for that thread through m_kilit and m_degisti, and without hazirla() they run into
 * their time limits. HLS sessions live in m_hls under m_hlsKilit: hlsOturumu() starts them,
 * hlsDokun() keeps them alive and the sweeper ends the idle ones.
 */
#include "medya.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace sunucu {

namespace {

const char *const yazitipi = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A relative yaziDosyasi is looked up from ffmpeg's working folder, not from ours. The path itself
// goes into the filter text unescaped, so it must not contain characters such as a colon or comma.
std::string cizim(const std::string &yaziDosyasi, int boyut)
{
    // The text comes from a file, so names with any characters need no
    // escaping inside the filter graph; the font path is a fixed one.
    return std::string("drawtext=fontfile=") + yazitipi + ":textfile=" + yaziDosyasi + ":fontsize="
        + std::to_string(boyut) + ":fontcolor=white:box=1:boxcolor=black@0.6:boxborderw=4:x=10:y=10:line_spacing=4";
}

// Turns an account name into something usable as one folder name: "a/b" becomes "612f62", so a
// slash or dots cannot change the path. Different names give different results.
std::string hex(const std::string &s)
{
    static const char h[] = "0123456789abcdef";
    std::string o;
    for (const char c : s) {
        // The cast matters for bytes from 0x80 up: where char is signed they would be negative and
        // index outside the table.
        o += h[static_cast<unsigned char>(c) >> 4];
        o += h[static_cast<unsigned char>(c) & 15];
    }
    return o;
}

} // namespace

// The lengths come from Katalog, so the encoded files last as long as the catalogue's constants
// say. _dosyaUret() tells these three objects apart by address, so it must be given them and not
// copies.
const MedyaDosyasi Medya::film{"film.mp4", "video/mp4", Katalog::filmSuresi};
const MedyaDosyasi Medya::ozelFilm{"ozel_film.mkv", "video/x-matroska", Katalog::ozelFilmSuresi};
const MedyaDosyasi Medya::bolum{"bolum.mp4", "video/mp4", Katalog::bolumSuresi};

// Does not throw when pipe2 or fork fails: it returns with m_pid and m_cikti untouched. A program
// that cannot be started shows up later, as exit code 127 from bekle().
Surec::Surec(const std::vector<std::string> &argv, const std::string &calismaDizini, bool ciktiBorusu)
{
    // Everything the child needs is prepared before fork: after it, only
    // async-signal-safe calls are allowed in a threaded program.
    std::vector<char *> args;
    // The array only points into the strings of argv. That is enough, because the child gets its
    // own copy of the memory at fork.
    for (const auto &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    int boru[2] = {-1, -1};
    // O_CLOEXEC keeps a child started by another thread at the same moment from holding the write
    // end after its exec, which would keep the reader from seeing the end of the stream. The dup2
    // onto descriptor 1 clears the flag for our own child.
    if (ciktiBorusu && pipe2(boru, O_CLOEXEC) != 0)
        return;
    const pid_t ebeveyn = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        if (ciktiBorusu) {
            close(boru[0]);
            close(boru[1]);
        }
        return;
    }
    if (pid == 0) {
        // The child dies with its parent. Linux ties this to the thread that forked, so that
        // thread has to live as long as the child is needed. If the parent was gone before the
        // call, no signal would follow, hence the comparison with the pid taken before fork.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != ebeveyn)
            _exit(127);
        const int bos = open("/dev/null", O_RDWR);
        dup2(bos, 0);
        // The redirections must come before the descriptors from 3 up are closed, since boru[1]
        // and usually bos are among them. Without a pipe the output is discarded.
        dup2(ciktiBorusu ? boru[1] : bos, 1);
        dup2(bos, 2);
        // No inherited socket may outlive its connection in a child.
        if (syscall(SYS_close_range, 3U, ~0U, 0U) != 0)
            for (int fd = 3; fd < 4096; ++fd)
                close(fd);
        // Relative paths in the arguments are resolved from this folder.
        if (!calismaDizini.empty() && chdir(calismaDizini.c_str()) != 0)
            _exit(127);
        execvp(args[0], args.data());
        // _exit and not exit: the child must not run the parent's exit handlers or flush its
        // copied stream buffers.
        _exit(127);
    }
    m_pid = pid;
    if (ciktiBorusu) {
        // The parent gives up its own write end, otherwise reading m_cikti would never reach the
        // end after the child exits.
        close(boru[1]);
        m_cikti = boru[0];
    }
}

Surec::~Surec()
{
    oldur();
}

// Can be called repeatedly, as both members are reset to -1. The test for m_pid > 0 is essential:
// kill with -1 would signal every process we may reach. The waitpid blocks until the child is gone
// and leaves no zombie.
void Surec::oldur()
{
    if (m_cikti >= 0) {
        close(m_cikti);
        m_cikti = -1;
    }
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
}

// Returns the exit code, or -1 if there is no child or a signal ended it.
int Surec::bekle()
{
    if (m_pid <= 0)
        return -1;
    int durum = 0;
    if (waitpid(m_pid, &durum, 0) != m_pid)
        return -1;
    // The pid is free for reuse once reaped; forgetting it stops the destructor from killing a
    // stranger.
    m_pid = -1;
    return WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
}

// Gives the resolved path of ad below dizin, or an empty string if it lies elsewhere. The file
// need not exist yet.
std::string klasorIcinde(const std::string &dizin, const std::string &ad)
{
    std::error_code h;
    const fs::path kok = fs::weakly_canonical(fs::path(dizin), h);
    if (h)
        return {};
    // Links and ".." are resolved before the comparison. An absolute ad replaces kok altogether
    // and is then refused by the prefix test.
    const fs::path yol = fs::weakly_canonical(kok / ad, h);
    if (h)
        return {};
    // The trailing slash keeps /srv/media2/x from passing as a file of /srv/media. The folder
    // itself is refused too.
    const auto k = kok.string() + "/";
    const auto y = yol.string();
    if (y.size() <= k.size() || y.compare(0, k.size(), k) != 0)
        return {};
    return y;
}

Medya::Medya(std::string dizin)
    : m_dizin(std::move(dizin))
{
    fs::create_directories(m_dizin);
    fs::create_directories(yaziDizini());
    fs::create_directories(m_dizin + "/resim");
    // Leftovers of operators that died mid-encoding (".film.<pid>.tmp.mp4",
    // "resim/.toplu.<pid>.logo"), and HLS folders of dead operators.
    std::error_code h;
    for (const auto &d : {m_dizin, m_dizin + "/resim"})
        for (const auto &e : fs::directory_iterator(d, h)) {
            const std::string ad = e.path().filename().string();
            if (ad.size() > 1 && ad[0] == '.'
                && (ad.find(".tmp") != std::string::npos || ad.rfind(".toplu.", 0) == 0)) {
                // The first run of digits is read as the pid: ".film.4711.tmp.mp4" gives 4711.
                // Signal 0 only asks whether the process can be signalled; names without digits
                // are kept.
                const auto n = ad.find_first_of("0123456789");
                const int pid = n == std::string::npos ? 0 : std::atoi(ad.c_str() + n);
                if (pid > 0 && kill(pid, 0) != 0)
                    fs::remove_all(e.path(), h);
            }
        }
    // On a first run there is no hls folder; the error code makes the loop simply empty. A folder
    // with our own pid must come from an earlier process with the same number, as no session has
    // been started yet.
    for (const auto &e : fs::directory_iterator(m_dizin + "/hls", h)) {
        const int pid = std::atoi(e.path().filename().c_str());
        if (pid > 0 && (pid == getpid() || kill(pid, 0) != 0))
            fs::remove_all(e.path(), h);
    }
    m_temizleyici = std::thread([this] { _hlsTemizle(); });
}

Medya::~Medya()
{
    // Both threads look at m_durdu, so it is set before the joins. The generator looks only
    // between its steps, so the second join may last as long as one ffmpeg run. hlsBitir() comes
    // last, when the sweeper no longer touches the sessions.
    m_durdu = true;
    m_hlsDur.notify_all();
    if (m_temizleyici.joinable())
        m_temizleyici.join();
    if (m_uretici.joinable())
        m_uretici.join();
    hlsBitir();
}

void Medya::hazirla(std::vector<ResimIsi> logolar, std::vector<ResimIsi> afisler)
{
    // The lists are moved into the thread, so the caller's vectors need not survive. Call this
    // once only: assigning to a thread that is still joinable terminates the program.
    m_uretici = std::thread([this, l = std::move(logolar), a = std::move(afisler)] { _uret(l, a); });
}

// Makes what is missing in a fixed order: films, logos, then posters. A failed film is noted and
// the rest goes on.
void Medya::_uret(const std::vector<ResimIsi> &logolar, const std::vector<ResimIsi> &afisler)
{
    const auto bas = std::chrono::steady_clock::now();
    bool hepsiVardi = true;
    for (const auto *d : {&film, &ozelFilm, &bolum}) {
        if (m_durdu)
            break;
        if (fs::exists(m_dizin + "/" + d->ad))
            continue;
        hepsiVardi = false;
        if (!_dosyaUret(*d)) {
            // dosyaBekle() reads this list while holding the same lock.
            std::lock_guard k(m_kilit);
            m_basarisiz.push_back(d->ad);
        }
        m_degisti.notify_all();
    }
    for (const bool logo : {true, false}) {
        // Logos and posters have different sizes, so each kind gets its own batch with just the
        // missing images.
        std::vector<ResimIsi> eksik;
        for (const auto &r : logo ? logolar : afisler)
            if (!fs::exists(m_dizin + "/resim/" + r.ad))
                eksik.push_back(r);
        if (eksik.empty() || m_durdu)
            continue;
        hepsiVardi = false;
        _resimleriUret(eksik, logo);
        m_degisti.notify_all();
    }
    m_uretimMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - bas).count();
    {
        std::lock_guard k(m_kilit);
        m_onbellekten = hepsiVardi;
        // Set even after failures or an early stop, so that nobody keeps waiting for a file that
        // will not come. m_uretimMs is stored before it, so whoever sees m_hazir finds the
        // duration ready.
        m_hazir = true;
    }
    m_degisti.notify_all();
}

std::string Medya::_yaziDosyasi(const std::string &ad, const std::string &icerik)
{
    const std::string yol = yaziDizini() + "/" + ad;
    {
        std::ifstream f(yol, std::ios::binary);
        std::string var((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // The test of f matters for empty text: a missing file would otherwise look equal to it
        // and never be created.
        if (f && var == icerik)
            return yol;
    }
    // Written beside and renamed, so a reader never sees half a file.
    const std::string gecici = yol + "." + std::to_string(getpid()) + "."
        + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) + ".tmp";
    {
        std::ofstream f(gecici, std::ios::binary | std::ios::trunc);
        f << icerik;
    }
    fs::rename(gecici, yol);
    return yol;
}

bool Medya::_dosyaUret(const MedyaDosyasi &d)
{
    const std::string sure = std::to_string(d.sure);
    const std::string uzanti = fs::path(d.ad).extension().string();
    // The real extension stays at the end, as in ".film.4711.tmp.mp4", because ffmpeg picks the
    // container from it. The dot and the pid let the constructor recognise leftovers.
    const std::string gecici = "." + fs::path(d.ad).stem().string() + "." + std::to_string(getpid()) + ".tmp" + uzanti;
    const bool ozel = &d == &ozelFilm;
    _yaziDosyasi(d.ad + ".txt",
                 std::string(ozel               ? "Film (iki ses, altyazı)"
                                 : &d == &bolum ? "Bölüm"
                                                : "Film")
                     + "\n%{pts:hms}");
    std::vector<std::string> a = {"ffmpeg",    "-hide_banner",
                                  "-loglevel", "error",
                                  "-nostdin",  "-y",
                                  "-f",        "lavfi",
                                  "-i",        "testsrc2=size=320x180:rate=25:duration=" + sure,
                                  "-f",        "lavfi",
                                  "-i",        "sine=frequency=330:sample_rate=44100:duration=" + sure};
    if (ozel) {
        std::string srt;
        // One cue every 10 seconds, shown for 8. A length of 90 gives nine cues; the seventh (i =
        // 6) runs from 00:01:00 to 00:01:08.
        for (int i = 0; i * 10 < d.sure; ++i) {
            char b[160];
            std::snprintf(b, sizeof b, "%d\n00:%02d:%02d,000 --> 00:%02d:%02d,000\nAltyazı %d: çiğ şöğüt ılık\n\n",
                          i + 1, i * 10 / 60, i * 10 % 60, (i * 10 + 8) / 60, (i * 10 + 8) % 60, i + 1);
            srt += b;
        }
        const std::string srtYolu = _yaziDosyasi("ozel_film.srt", srt);
        // Inputs count from 0: picture, first tone, second tone, subtitles. The explicit maps are
        // needed because ffmpeg by default takes only one audio stream. These output options must
        // follow the last input.
        a.insert(a.end(),
                 {"-f",
                  "lavfi",
                  "-i",
                  "sine=frequency=550:sample_rate=44100:duration=" + sure,
                  "-i",
                  srtYolu,
                  "-map",
                  "0:v",
                  "-map",
                  "1:a",
                  "-map",
                  "2:a",
                  "-map",
                  "3:s",
                  "-metadata:s:a:0",
                  "language=tur",
                  "-metadata:s:a:0",
                  "title=Türkçe",
                  "-metadata:s:a:1",
                  "language=eng",
                  "-metadata:s:a:1",
                  "title=English",
                  "-metadata:s:s:0",
                  "language=tur",
                  "-c:s",
                  "srt"});
    }
    a.insert(a.end(),
             {"-vf", cizim("yazi/" + d.ad + ".txt", 20), "-c:v", "libx264", "-preset", "ultrafast", "-crf", "30", "-g",
              "50", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "48k"});
    // Moves the index to the front, so a player can start before it has the whole file.
    if (uzanti == ".mp4")
        a.insert(a.end(), {"-movflags", "+faststart"});
    a.insert(a.end(), {"-t", sure, gecici});
    Surec s(a, m_dizin, false);
    // Only a run that ended with 0 gets the final name. _uret() and dosyaBekle() take the mere
    // existence of a file as proof that it is finished.
    if (s.bekle() != 0) {
        std::error_code h;
        fs::remove(m_dizin + "/" + gecici, h);
        return false;
    }
    fs::rename(m_dizin + "/" + gecici, m_dizin + "/" + d.ad);
    return true;
}

// Returns the full path, or an empty string if the name leads outside the folder, the encoding
// failed or the time ran out. A file already there is returned without waiting.
std::string Medya::dosyaBekle(const std::string &ad, std::chrono::milliseconds sure)
{
    const std::string yol = klasorIcinde(m_dizin, ad);
    if (yol.empty())
        return {};
    std::unique_lock k(m_kilit);
    m_degisti.wait_for(k, sure, [&] {
        if (fs::exists(yol))
            return true;
        if (m_hazir)
            return true;
        for (const auto &b : m_basarisiz)
            if (b == ad)
                return true;
        return false;
    });
    return fs::exists(yol) ? yol : std::string();
}

std::vector<std::string> Medya::_kodlayici(const KatalogKanal &k)
{
    // Neighbouring channels sound different: id 7 gives 220 + 7 * 40 = 500 Hz, and id 10 is back
    // at 220. The highest tone is 580 Hz.
    const std::string siklik = std::to_string(220 + (k.id % 10) * 40);
    std::string ad = k.ad;
    // A name of spaces only ends up empty: the first erase removes everything, and in the second
    // npos + 1 wraps to 0.
    ad.erase(0, ad.find_first_not_of(' '));
    ad.erase(ad.find_last_not_of(' ') + 1);
    const std::string yazi = "yazi/k" + std::to_string(k.id) + ".txt";
    _yaziDosyasi("k" + std::to_string(k.id) + ".txt", std::to_string(k.id) + "  " + ad + "\n%{localtime:%X}");
    // The caller runs ffmpeg either in the media folder or two levels below.
    std::vector<std::string> a = {"ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin"};
    // In every branch -re paces each generated input at its own rate; without it ffmpeg would
    // produce the stream as fast as the processor allows.
    switch (k.tur) {
    case KanalTuru::Radyo:
        a.insert(a.end(),
                 {"-re", "-f", "lavfi", "-i", "sine=frequency=" + siklik + ":beep_factor=2:sample_rate=44100", "-c:a",
                  "aac", "-b:a", "64k"});
        break;
    case KanalTuru::Gecmeli:
        // Real interlaced MPEG-2: 50 progressive frames woven into 25
        // top-field-first frames.
        a.insert(a.end(),
                 {"-re",
                  "-f",
                  "lavfi",
                  "-i",
                  "testsrc2=size=320x180:rate=50",
                  "-re",
                  "-f",
                  "lavfi",
                  "-i",
                  "sine=frequency=" + siklik + ":sample_rate=48000",
                  "-vf",
                  cizim("@YAZI@", 18) + ",tinterlace=mode=interleave_top,setfield=tff",
                  "-c:v",
                  "mpeg2video",
                  "-flags",
                  "+ilme+ildct",
                  "-top",
                  "1",
                  "-b:v",
                  "1200k",
                  "-g",
                  "12",
                  "-c:a",
                  "mp2",
                  "-b:a",
                  "128k"});
        break;
    // The second track is fixed at 880 Hz, above the range of siklik, so the two languages can be
    // told apart by ear on every channel.
    case KanalTuru::IkiDil:
        a.insert(a.end(),
                 {"-re",
                  "-f",
                  "lavfi",
                  "-i",
                  "testsrc2=size=320x180:rate=25",
                  "-re",
                  "-f",
                  "lavfi",
                  "-i",
                  "sine=frequency=" + siklik + ":sample_rate=44100",
                  "-re",
                  "-f",
                  "lavfi",
                  "-i",
                  "sine=frequency=880:sample_rate=44100",
                  "-map",
                  "0:v",
                  "-map",
                  "1:a",
                  "-map",
                  "2:a",
                  "-metadata:s:a:0",
                  "language=tur",
                  "-metadata:s:a:1",
                  "language=eng",
                  "-vf",
                  cizim("@YAZI@", 18),
                  "-c:v",
                  "libx264",
                  "-preset",
                  "ultrafast",
                  "-tune",
                  "zerolatency",
                  "-g",
                  "25",
                  "-pix_fmt",
                  "yuv420p",
                  "-b:v",
                  "300k",
                  "-c:a",
                  "aac",
                  "-b:a",
                  "64k"});
        break;
    // A group of 25 frames at 25 frames per second puts a key frame in every second, which the
    // one-second segments of hlsOturumu() need to be cut on time.
    case KanalTuru::Normal:
        a.insert(a.end(),
                 {"-re",
                  "-f",
                  "lavfi",
                  "-i",
                  "testsrc2=size=320x180:rate=25",
                  "-re",
                  "-f",
                  "lavfi",
                  "-i",
                  "sine=frequency=" + siklik + ":sample_rate=44100",
                  "-vf",
                  cizim("@YAZI@", 18),
                  "-c:v",
                  "libx264",
                  "-preset",
                  "ultrafast",
                  "-tune",
                  "zerolatency",
                  "-g",
                  "25",
                  "-pix_fmt",
                  "yuv420p",
                  "-b:v",
                  "300k",
                  "-c:a",
                  "aac",
                  "-b:a",
                  "64k"});
        break;
    }
    for (auto &s : a) {
        const auto i = s.find("@YAZI@");
        if (i != std::string::npos)
            s.replace(i, 6, yazi);
    }
    return a;
}

// The stream goes to standard output, so the command needs a Surec with an output pipe, started in
// the media folder because the text path is relative.
std::vector<std::string> Medya::canliKomut(const KatalogKanal &k)
{
    auto a = _kodlayici(k);
    a.insert(a.end(), {"-f", "mpegts", "-mpegts_flags", "+resend_headers", "pipe:1"});
    return a;
}

// The width counts bytes, not letters, and leaves out the joining space. With 10, "Haber Dunya 24"
// becomes "Haber Dunya" and "24", since 5 + 5 is not above 10. Longer words are not split, and
// repeated spaces collapse.
std::string Medya::_satirla(const std::string &metin, std::size_t genislik)
{
    // Words wrapped by hand: the text filter does not wrap.
    std::string satirlar, satir;
    std::size_t bas = 0;
    while (bas <= metin.size()) {
        auto son = metin.find(' ', bas);
        if (son == std::string::npos)
            son = metin.size();
        const std::string kelime = metin.substr(bas, son - bas);
        if (!kelime.empty()) {
            if (!satir.empty() && satir.size() + kelime.size() > genislik) {
                satirlar += satir + "\n";
                satir.clear();
            }
            satir += (satir.empty() ? "" : " ") + kelime;
        }
        bas = son + 1;
    }
    return satirlar + satir;
}

void Medya::_resimleriUret(const std::vector<ResimIsi> &isler, bool logo)
{
    // One encoder run makes every image of a size: frame K carries only the
    // text of job K (one text filter per job, enabled on its frame) and a
    // hue turned per frame. Starting ffmpeg once per image costs far more.
    const std::string gecici = "resim/.toplu." + std::to_string(getpid()) + (logo ? ".logo" : ".afis");
    std::error_code h;
    fs::remove_all(m_dizin + "/" + gecici, h);
    fs::create_directories(m_dizin + "/" + gecici);
    std::string filtre = "hue=h=n*47";
    for (std::size_t i = 0; i < isler.size(); ++i) {
        const std::string yazi
            = _yaziDosyasi("resim_" + isler[i].ad + ".txt", _satirla(isler[i].metin, logo ? 10 : 14));
        // The quotes around the enable expression are required, as a bare comma would start the
        // next filter. Job 3 is drawn only while n is 3.
        filtre += std::string(",drawtext=fontfile=") + yazitipi + ":textfile=yazi/" + fs::path(yazi).filename().string()
            + ":fontsize=" + (logo ? "22" : "24") + ":fontcolor=white:line_spacing=6:x=(w-text_w)/2:y=(h-text_h)/2"
            + ":enable='eq(n," + std::to_string(i) + ")'";
    }
    const std::vector<std::string> a = {"ffmpeg",
                                        "-hide_banner",
                                        "-loglevel",
                                        "error",
                                        "-nostdin",
                                        "-y",
                                        "-f",
                                        "lavfi",
                                        "-i",
                                        std::string("color=c=0x6a040f:r=25:s=") + (logo ? "160x160" : "200x300"),
                                        "-vf",
                                        filtre,
                                        "-frames:v",
                                        std::to_string(isler.size()),
                                        "-start_number",
                                        "0",
                                        gecici + "/%06d.png"};
    Surec s(a, m_dizin, false);
    // Numbering starts at 0, so image i belongs to job i. If the run fails or an image is missing,
    // nothing is reported: resim() makes it when it is first asked for.
    if (s.bekle() == 0) {
        for (std::size_t i = 0; i < isler.size(); ++i) {
            char ad[32];
            std::snprintf(ad, sizeof ad, "%06zu.png", i);
            fs::rename(m_dizin + "/" + gecici + "/" + ad, m_dizin + "/resim/" + isler[i].ad, h);
        }
    }
    fs::remove_all(m_dizin + "/" + gecici, h);
}

// Returns the path of one image, making it if needed, or an empty string if ffmpeg fails. An
// existing file is used as it is, even if metin has changed since.
std::string Medya::resim(const std::string &tur, int id, const std::string &metin, bool logo)
{
    const std::string ad = tur + "_" + std::to_string(id) + ".png";
    const std::string yol = m_dizin + "/resim/" + ad;
    {
        // The start-up batch may be making it right now.
        std::unique_lock k(m_kilit);
        m_degisti.wait_for(k, std::chrono::seconds(60), [&] { return m_hazir || fs::exists(yol); });
    }
    // Taken only after m_kilit is released, so the generator is not held up. One image is made at
    // a time, and a second request for the same one finds the file in the test below.
    std::lock_guard k(m_resimKilit);
    if (fs::exists(yol))
        return yol;
    const std::string yazi = _yaziDosyasi("resim_" + ad + ".txt", _satirla(metin, logo ? 10 : 14));
    static const char *const renkler[]
        = {"0x1d3557", "0x6a040f", "0x2d6a4f", "0x3a0ca3", "0x7f5539", "0x264653", "0x9d0208", "0x344e41"};
    // The cast keeps the index in range for negative ids too; id 10 takes entry 2.
    const std::string renk = renkler[static_cast<unsigned>(id) % 8];
    const std::string gecici = "resim/." + ad + "." + std::to_string(getpid()) + ".tmp.png";
    const std::vector<std::string> a
        = {"ffmpeg",
           "-hide_banner",
           "-loglevel",
           "error",
           "-nostdin",
           "-y",
           "-f",
           "lavfi",
           "-i",
           "color=c=" + renk + ":s=" + (logo ? "160x160" : "200x300"),
           "-vf",
           std::string("drawtext=fontfile=") + yazitipi + ":textfile=yazi/" + fs::path(yazi).filename().string()
               + ":fontsize=" + (logo ? "22" : "24") + ":fontcolor=white:line_spacing=6:x=(w-text_w)/2:y=(h-text_h)/2",
           "-frames:v",
           "1",
           gecici};
    Surec s(a, m_dizin, false);
    if (s.bekle() != 0)
        return {};
    fs::rename(m_dizin + "/" + gecici, yol);
    return yol;
}

// The pid level keeps operators that share a media folder apart and lets the constructor find the
// folders of dead ones.
std::string Medya::hlsDizini(int kanalId, const std::string &hesap)
{
    return m_dizin + "/hls/" + std::to_string(getpid()) + "/" + std::to_string(kanalId) + "-" + hex(hesap);
}

std::string Medya::hlsOturumu(const KatalogKanal &k, const std::string &hesap)
{
    const std::string anahtar = std::to_string(k.id) + "-" + hex(hesap);
    const std::string dizin = hlsDizini(k.id, hesap);
    {
        std::lock_guard kilit(m_hlsKilit);
        auto &o = m_hls[anahtar];
        // Refreshed on every call, before anything slow, so the sweeper finds a fresh time once
        // the lock is free.
        o.son = std::chrono::steady_clock::now();
        if (!o.surec) {
            fs::remove_all(dizin);
            fs::create_directories(dizin);
            auto a = _kodlayici(k);
            for (auto &s : a) {
                // The 9 is the length of "textfile=", so the result reads
                // "textfile=../../../yazi/k5.txt". The session folder hls/pid/key lies three
                // levels below the media folder.
                const auto i = s.find("textfile=yazi/");
                if (i != std::string::npos)
                    s.insert(i + 9, "../../../");
            }
            // The base address puts the channel id before each segment name in the playlist, as in
            // "5/seg_00001.ts". Old segments are deleted, so a long session does not fill the
            // disk.
            a.insert(a.end(),
                     {"-f", "hls", "-hls_time", "1", "-hls_list_size", "6", "-hls_flags", "delete_segments",
                      "-hls_base_url", std::to_string(k.id) + "/", "-hls_segment_filename", "seg_%05d.ts",
                      "index.m3u8"});
            o.surec = std::make_unique<Surec>(a, dizin, false);
            o.dizin = dizin;
        }
    }
    // The first answer waits for the first segments, as a real server's
    // playlist is there before anybody asks.
    for (int i = 0; i < 100 && !m_durdu; ++i) {
        if (fs::exists(dizin + "/index.m3u8"))
            return dizin;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}

void Medya::hlsDokun(int kanalId, const std::string &hesap)
{
    std::lock_guard kilit(m_hlsKilit);
    // Looked up with find, because operator[] would create an empty session for a viewer that has
    // none.
    auto i = m_hls.find(std::to_string(kanalId) + "-" + hex(hesap));
    if (i != m_hls.end())
        i->second.son = std::chrono::steady_clock::now();
}

void Medya::_hlsTemizle()
{
    std::unique_lock kilit(m_hlsKilit);
    while (!m_durdu) {
        // The wait releases the lock, so sessions can be opened and touched between sweeps. An
        // early wake-up only means an earlier sweep.
        m_hlsDur.wait_for(kilit, std::chrono::seconds(1));
        const auto simdi = std::chrono::steady_clock::now();
        for (auto i = m_hls.begin(); i != m_hls.end();) {
            if (simdi - i->second.son > std::chrono::seconds(12)) {
                // The viewer has left: no playlist or segment asked for 12 s.
                i->second.surec.reset();
                std::error_code h;
                fs::remove_all(i->second.dizin, h);
                i = m_hls.erase(i);
            } else {
                ++i;
            }
        }
    }
}

// Ends every session at once, again encoder before folder. A repeated call finds an empty map and
// no folder, and does nothing.
void Medya::hlsBitir()
{
    std::lock_guard kilit(m_hlsKilit);
    for (auto &[a, o] : m_hls) {
        o.surec.reset();
        std::error_code h;
        fs::remove_all(o.dizin, h);
    }
    m_hls.clear();
    std::error_code h;
    fs::remove_all(m_dizin + "/hls/" + std::to_string(getpid()), h);
}

} // namespace sunucu
