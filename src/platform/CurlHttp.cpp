/*
 * Fetches URLs through libcurl, each on a thread of its own. CurlHttp::get starts the thread,
 * where an Exchange drives one request and posts its progress and its end to a Mailbox; the app
 * reads that through the transfer's report. Transfer and thread share the mailbox, so either may
 * go first. Dropping the transfer requests a stop, which wakes the thread from its wait.
 */
#include "platform/CurlHttp.hpp"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <stop_token>

#include "platform/LibCurl.hpp"

namespace vombu::platform {
namespace {

using Clock = std::chrono::steady_clock;
using State = Transfer::State;

constexpr const char* webProtocols = "http,https";
constexpr long maxRedirects = 8;

// What a transfer's thread tells the app's.
class Mailbox {
public:
    // Each report replaces the one before, so the app sees the latest progress and not every step.
    // Only an end wakes a waiting collect.
    void post(Transfer::Report report) {
        const std::lock_guard lock(mutex);
        latest = std::move(report);
        if (latest.state != State::running) ended.notify_one();
    }

    // Waits for the end at most as long as `patience`, then returns what there is. The body is
    // moved out, so only the first collect after completion can count on it.
    Transfer::Report collect(Millis patience) {
        std::unique_lock lock(mutex);
        ended.wait_for(lock, patience, [this] { return latest.state != State::running; });
        return {latest.state, latest.loaded, latest.total, std::move(latest.body)};
    }

private:
    std::mutex mutex;
    std::condition_variable ended;
    Transfer::Report latest;
};

// No proxy can reach this machine's own servers.
std::string hostsWithoutProxy() {
    const char* given = std::getenv("no_proxy");
    if (!given) given = std::getenv("NO_PROXY");
    const std::string hosts = given ? given : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

// One GET from its start to its end, on the transfer's thread.
class Exchange {
public:
    Exchange(Mailbox& mailbox, std::size_t maxBytes) : mailbox(mailbox), maxBytes(maxBytes) {}

    void run(const std::string& url, Millis stallLimit, const std::stop_token& stop) {
        // c_str() would end at a zero byte, and a shortened address would be fetched.
        if (!easy || !multi || url.find('\0') != std::string::npos) return end(CURLE_FAILED_INIT);
        configure(url);
        curl.multi_add_handle(multi.get(), easy.get());
        // The end is posted before the handle is removed, so the app need not wait for that.
        end(perform(stallLimit, stop));
        curl.multi_remove_handle(multi.get(), easy.get());
    }

private:
    void configure(const std::string& url) {
        // easy_setopt is variadic and does not convert numbers, hence the long values below.
        // libcurl copies these strings, so temporaries will do.
        const auto set = [this](CURLoption option, auto value) {
            curl.easy_setopt(easy.get(), option, value);
        };
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, webProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, webProtocols);
        // Or else libcurl would take any word for the name of a host.
        set(CURLOPT_DEFAULT_PROTOCOL, "none");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, maxRedirects);
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_USERAGENT, "VombuMath");
        set(CURLOPT_NOSIGNAL, 1L);
        // Closing leaves a slow look-up to end by itself, so the app can quit at once.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_HEADERFUNCTION, &onHeader);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_WRITEFUNCTION, &onBody);
        set(CURLOPT_WRITEDATA, this);
    }

    CURLcode perform(Millis stallLimit, const std::stop_token& stop) {
        // multi_wakeup may be called from another thread, here the one that requests the stop.
        // Without it a stop would go unnoticed until the poll ended.
        const std::stop_callback wake(stop, [this] { curl.multi_wakeup(multi.get()); });
        lastByte = Clock::now();
        for (int count = 0; !stop.stop_requested();) {
            if (curl.multi_perform(multi.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
            if (const CURLMsg* done = curl.multi_info_read(multi.get(), &count)) {
                return done->data.result;
            }
            // Counted from the last header or piece of body, not from the start, so a long
            // download may go on as long as bytes keep coming.
            const Millis left = stallLimit - (Clock::now() - lastByte);
            if (left <= 0ms) return CURLE_OPERATION_TIMEDOUT;
            // The cast drops fractions: with 0.4 ms left it would give 0, and the loop would spin.
            // One more makes the poll wait past the limit.
            curl.multi_poll(multi.get(), nullptr, 0, static_cast<int>(left.count()) + 1, nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    static std::size_t onHeader(char*, std::size_t, std::size_t count, void* self) {
        static_cast<Exchange*>(self)->lastByte = Clock::now();
        return count;
    }

    static std::size_t onBody(char* bytes, std::size_t, std::size_t count, void* self) {
        return static_cast<Exchange*>(self)->take({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
    }

    bool take(std::string_view bytes) {
        lastByte = Clock::now();
        // CURLOPT_FAILONERROR covers statuses from 400 up. This also refuses the body of an
        // unfollowed redirect.
        if (!statusIsGood()) return false;
        curl_off_t stated = 0;
        curl.easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &stated);
        total = std::max<curl_off_t>(stated, 0);
        // The stated length is -1 if unknown and counts as 0, so the bytes are counted too. With a
        // limit of 100, a stated 500 is refused at the first piece, and an unstated body of 90 at
        // the next 20.
        tooLarge = std::max<std::uint64_t>(total, body.size() + bytes.size()) > maxBytes;
        if (tooLarge) return false;
        if (body.empty()) body.reserve(total);
        body += bytes;
        mailbox.post({.loaded = body.size(), .total = total});
        return true;
    }

    bool statusIsGood() const {
        long status = 0;
        curl.easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return status / 100 == 2;
    }

    void end(CURLcode result) {
        Transfer::Report report{tooLarge ? State::tooLarge : State::failed, body.size(), total};
        // A transfer without a body never reaches take, so the status is checked here as well.
        if (result == CURLE_OK && statusIsGood()) {
            report.state = State::complete;
            report.body = std::move(body);
        }
        mailbox.post(std::move(report));
    }

    Mailbox& mailbox;
    std::size_t maxBytes;
    const LibCurl& curl = LibCurl::loaded();
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{curl.multi_init(), curl.multi_cleanup};
    std::unique_ptr<CURL, void (*)(CURL*)> easy{curl.easy_init(), curl.easy_cleanup};
    Clock::time_point lastByte;
    std::string body;
    std::uint64_t total = 0;
    bool tooLarge = false;
};

struct CurlTransfer final : Transfer {
    ~CurlTransfer() override { stop.request_stop(); }
    Report report(Millis patience) override { return mailbox->collect(patience); }

    std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    std::stop_source stop;
};

}  // namespace

std::unique_ptr<Transfer> CurlHttp::get(const std::string& url, std::size_t maxBytes) {
    // Destroying a future from std::async waits for its thread, so only those that have ended are
    // erased. The others are waited for when this object goes.
    std::erase_if(threads, [](const std::future<void>& thread) {
        return thread.wait_for(0s) == std::future_status::ready;
    });
    auto transfer = std::make_unique<CurlTransfer>();
    // Everything is captured by value, since the thread may outlive the transfer and the caller's
    // arguments.
    const auto run = [url, maxBytes, stallLimit = stallLimit, mailbox = transfer->mailbox,
                      stop = transfer->stop.get_token()] {
        try {
            Exchange(*mailbox, maxBytes).run(url, stallLimit, stop);
        } catch (const std::exception& error) {
            std::cerr << "vombu: " << error.what() << '\n';
            // Without this report the transfer would seem to run for ever.
            mailbox->post({.state = State::failed});
        }
    };
    threads.push_back(std::async(std::launch::async, run));
    return transfer;
}

}  // namespace vombu::platform
