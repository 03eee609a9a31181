/*
 * Decodes the video stream of an AVI file into 32-bit pixels and hands frames out by index.
 * CVideoDecoder::Open counts packets and notes key frames in one pass, rewinds, and tests the file
 * by decoding frame 0. GetFrame answers from the cache or the current picture, goes back through
 * GoBackTo when the index lies behind, and otherwise runs DecodeNext until it arrives. m_nNext
 * must name the frame the decoder yields next, so a seek that succeeds flushes the decoder and
 * sets it anew.
 */
#include "platform/media/videodecoder.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <string>

#include "platform/media/mediafunctions.h"

namespace {

// Frames per second (thousandths) when the file names no usable rate.
constexpr int kDefaultRateMilli = 15000;
constexpr int kMinRateMilli = 1000;
constexpr int kMaxRateMilli = 120000;

// Pipes, devices and folders could block a read or never end.
bool IsRegularFile(const char* pszPath)
{
    struct stat st{};
    return pszPath && ::stat(pszPath, &st) == 0 && S_ISREG(st.st_mode);
}

int RateOf(const AVStream* pStream)
{
    AVRational rate = pStream->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = pStream->r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        return kDefaultRateMilli;
    // Widened before multiplying, since num * 1000 can pass the range of int. 30000/1001 gives
    // 30000000 / 1001 = 29970.
    const long long nMilli = static_cast<long long>(rate.num) * 1000 / rate.den;
    return static_cast<int>(std::clamp<long long>(nMilli, kMinRateMilli, kMaxRateMilli));
}

} // namespace

struct CVideoDecoder::CState {
    explicit CState(const CMediaFunctions& functions) : av(functions) {}

    const CMediaFunctions& av;
    AVFormatContext* pFormat = nullptr;
    AVCodecContext* pCodec = nullptr;
    SwsContext* pScaler = nullptr;
    AVPacket* pPacket = nullptr;
    AVFrame* pFrame = nullptr;
    int nStream = -1;
    bool bDraining = false;

    // Each of these calls accepts a null pointer, so a state that OpenStream left half built is
    // released like a complete one.
    ~CState()
    {
        av.sws_freeContext(pScaler);
        av.av_frame_free(&pFrame);
        av.av_packet_free(&pPacket);
        av.avcodec_free_context(&pCodec);
        av.avformat_close_input(&pFormat);
    }

    // Only the AVI reader on the named file itself: probing by content would let a playlist or
    // reference format renamed .avi open other files it names, and a name such as "cache:x.avi"
    // would be taken for a protocol.
    bool OpenStream(const char* pszPath)
    {
        AVDictionary* pOptions = nullptr;
        av.av_dict_set(&pOptions, "protocol_whitelist", "file", 0);
        const std::string strUrl = std::string("file:") + pszPath;
        const int nOpened = av.avformat_open_input(&pFormat, strUrl.c_str(), av.av_find_input_format("avi"), &pOptions);
        av.av_dict_free(&pOptions);
        if (nOpened < 0 || av.avformat_find_stream_info(pFormat, nullptr) < 0)
            return false;
        const AVCodec* pDecoder = nullptr;
        nStream = av.av_find_best_stream(pFormat, AVMEDIA_TYPE_VIDEO, -1, -1, &pDecoder, 0);
        if (nStream < 0 || !pDecoder)
            return false;
        pCodec = av.avcodec_alloc_context3(pDecoder);
        pPacket = av.av_packet_alloc();
        pFrame = av.av_frame_alloc();
        return pCodec && pPacket && pFrame &&
               av.avcodec_parameters_to_context(pCodec, pFormat->streams[nStream]->codecpar) >= 0 &&
               av.avcodec_open2(pCodec, pDecoder, nullptr) >= 0;
    }

    // Whether frames come out in another order than their packets (B-frames): counting frames from
    // a key frame's packet would then misplace them.
    bool Reorders() const { return pCodec->has_b_frames > 0 || pFormat->streams[nStream]->codecpar->video_delay > 0; }

    // The time of the read packet in the stream's units, or AV_NOPTS_VALUE.
    long long PacketTime() const { return pPacket->dts != AV_NOPTS_VALUE ? pPacket->dts : pPacket->pts; }

    // The next packet of the video stream; false at the end of the file.
    bool ReadPacket()
    {
        // Packets of other streams, such as sound, are released here; the one returned stays in
        // pPacket until the caller unrefs it. A read error ends the loop as the end of the file
        // does.
        while (av.av_read_frame(pFormat, pPacket) >= 0) {
            if (pPacket->stream_index == nStream)
                return true;
            av.av_packet_unref(pPacket);
        }
        return false;
    }

    // Converts pFrame into nWidth x nHeight 0x00RRGGBB pixels.
    bool Convert(CSize size, std::vector<DWORD>& out)
    {
        if (pFrame->width <= 0 || pFrame->height <= 0)
            return false;
        // The context is reused while size and format stay the same and rebuilt when they differ,
        // so a stream that changes its frame size midway still comes out at the size asked for.
        // BGR0 stores blue first, which a little-endian DWORD reads as 0x00RRGGBB.
        pScaler = av.sws_getCachedContext(pScaler, pFrame->width, pFrame->height,
                                       static_cast<AVPixelFormat>(pFrame->format), size.cx, size.cy,
                                       AV_PIX_FMT_BGR0, SWS_POINT, nullptr, nullptr, nullptr);
        if (!pScaler)
            return false;
        out.assign(static_cast<size_t>(size.cx) * size.cy, 0);
        uint8_t* aDst[4] = {reinterpret_cast<uint8_t*>(out.data()), nullptr, nullptr, nullptr};
        const int aPitch[4] = {size.cx * 4, 0, 0, 0};
        if (av.sws_scale(pScaler, pFrame->data, pFrame->linesize, 0, pFrame->height, aDst, aPitch) != size.cy)
            return false;
        // The fourth byte comes out as 0xFF.
        for (DWORD& dw : out)
            dw &= 0xFFFFFF;
        return true;
    }
};

BOOL ProbeVideoFile(const char* pszPath)
{
    CVideoDecoder decoder;
    return decoder.Open(pszPath);
}

CVideoDecoder::CVideoDecoder(size_t nCacheBudget) : m_nCacheBudget(nCacheBudget) {}
// Defaulted here because unique_ptr needs the complete CState to delete it.
CVideoDecoder::~CVideoDecoder() = default;

BOOL CVideoDecoder::IsOpen() const { return m_pState != nullptr; }

void CVideoDecoder::Close()
{
    m_pState.reset();
    m_size = CSize();
    m_nFrames = 0;
    m_keys.clear();
    m_nDecoded = 0;
    m_nRateMilli = 0;
    m_nNext = 0;
    m_current.clear();
    m_nCurrent = -1;
    m_cache.clear();
    m_nCacheBytes = 0;
}

BOOL CVideoDecoder::Open(const char* pszPath)
{
    Close();
    if (!IsRegularFile(pszPath))
        return FALSE;
    const CMediaFunctions* pFunctions = GetMediaFunctions();
    if (!pFunctions)
        return FALSE;
    m_pState = std::make_unique<CState>(*pFunctions);
    if (!m_pState->OpenStream(pszPath)) {
        Close();
        return FALSE;
    }
    const AVCodecParameters* pParams = m_pState->pFormat->streams[m_pState->nStream]->codecpar;
    m_size = CSize(pParams->width, pParams->height);
    m_nRateMilli = RateOf(m_pState->pFormat->streams[m_pState->nStream]);
    // The sides are checked before any frame is converted, because Convert allocates four bytes a
    // pixel: 8192 x 8192 already takes 256 MiB.
    const bool bSized = m_size.cx > 0 && m_size.cy > 0 && m_size.cx <= kMaxSide && m_size.cy <= kMaxSide;
    m_nFrames = bSized ? CountFrames() : 0;
    // GetFrame refuses indices from m_nFrames up, so the count has to be set before frame 0 is
    // tried.
    if (m_nFrames <= 0 || !GetFrame(0)) {
        Close();
        return FALSE;
    }
    return TRUE;
}

int CVideoDecoder::CountFrames()
{
    int nCount = 0;
    while (nCount < INT_MAX && m_pState->ReadPacket()) {
        // Keys are added in rising frame order, which the binary search in GoBackTo relies on. One
        // without a time is left out, as SeekToKey could not tell whether it landed there.
        if ((m_pState->pPacket->flags & AV_PKT_FLAG_KEY) && m_pState->PacketTime() != AV_NOPTS_VALUE)
            m_keys.push_back({nCount, m_pState->PacketTime()});
        m_pState->av.av_packet_unref(m_pState->pPacket);
        ++nCount;
    }
    return Rewind() ? nCount : 0;
}

BOOL CVideoDecoder::Rewind()
{
    const AVStream* pStream = m_pState->pFormat->streams[m_pState->nStream];
    const int64_t nStart = pStream->start_time != AV_NOPTS_VALUE ? pStream->start_time : 0;
    if (m_pState->av.av_seek_frame(m_pState->pFormat, m_pState->nStream, nStart, AVSEEK_FLAG_BACKWARD) < 0)
        return FALSE;
    // The flush drops frames of the old position and ends draining; without it the decoder would
    // take no more packets once the end was reached.
    m_pState->av.avcodec_flush_buffers(m_pState->pCodec);
    m_pState->bDraining = false;
    m_nNext = 0;
    return TRUE;
}

BOOL CVideoDecoder::GoBackTo(int n)
{
    // upper_bound finds the first key past n, so the one before it is the last at or before n:
    // with keys at 0, 100 and 200, frame 150 goes back to 100 and frame 200 to itself. A key at
    // frame 0 gains nothing over Rewind, which also recovers when SeekToKey fails midway.
    const auto it = std::upper_bound(m_keys.begin(), m_keys.end(), n,
                                     [](int nFrame, const CKeyFrame& key) { return nFrame < key.nFrame; });
    if (!m_pState->Reorders() && it != m_keys.begin() && std::prev(it)->nFrame > 0 && SeekToKey(*std::prev(it)))
        return TRUE;
    return Rewind();
}

BOOL CVideoDecoder::SeekToKey(const CKeyFrame& key)
{
    CState& s = *m_pState;
    const CMediaFunctions& av = s.av;
    if (av.av_seek_frame(s.pFormat, s.nStream, key.nTime, AVSEEK_FLAG_BACKWARD) < 0)
        return FALSE;
    av.avcodec_flush_buffers(s.pCodec);
    s.bDraining = false;
    // Frames are counted from the key frame only when the seek landed on its very packet.
    if (!s.ReadPacket())
        return FALSE;
    const bool bLanded = s.PacketTime() == key.nTime;
    if (bLanded) {
        // This packet has already been read, so it must be sent now or the key frame would be
        // lost. When the seek missed, m_nNext is stale and the caller has to rewind.
        av.avcodec_send_packet(s.pCodec, s.pPacket);
        m_nNext = key.nFrame;
    }
    av.av_packet_unref(s.pPacket);
    return bLanded;
}

BOOL CVideoDecoder::DecodeNext()
{
    CState& s = *m_pState;
    const CMediaFunctions& av = s.av;
    for (;;) {
        // Asks for a frame first and feeds a packet only on EAGAIN, since a packet need not yield
        // a frame at once. Any other error, or EAGAIN while draining, ends the search.
        const int nResult = av.avcodec_receive_frame(s.pCodec, s.pFrame);
        if (nResult >= 0) {
            const bool bOk = s.Convert(m_size, m_current);
            av.av_frame_unref(s.pFrame);
            if (!bOk)
                return FALSE;
            m_nCurrent = m_nNext++;
            ++m_nDecoded;
            return TRUE;
        }
        if (nResult != AVERROR(EAGAIN) || s.bDraining)
            return FALSE;
        if (s.ReadPacket()) {
            // A damaged packet is skipped; the frames around it still play.
            av.avcodec_send_packet(s.pCodec, s.pPacket);
            av.av_packet_unref(s.pPacket);
        } else {
            s.bDraining = true;
            // A null packet makes the decoder give out the frames it still holds; bDraining keeps
            // it from being sent twice.
            av.avcodec_send_packet(s.pCodec, nullptr);
        }
    }
}

void CVideoDecoder::Remember(int n)
{
    const size_t nBytes = m_current.size() * sizeof(DWORD);
    // Nothing is evicted: once the budget is full, later frames are not kept. A 320 x 240 frame
    // takes 307200 bytes, so the default 64 MiB holds 218. A frame decoded again after a step back
    // is not counted twice.
    if (m_cache.count(n) || m_nCacheBytes + nBytes > m_nCacheBudget)
        return;
    m_cache.emplace(n, m_current);
    m_nCacheBytes += nBytes;
}

const std::vector<DWORD>* CVideoDecoder::GetFrame(int n)
{
    if (!m_pState || n < 0 || n >= m_nFrames)
        return nullptr;
    if (auto it = m_cache.find(n); it != m_cache.end())
        return &it->second;
    if (n == m_nCurrent)
        return &m_current;
    // Only frames behind the decoder need a seek; a jump ahead decodes the frames between, so with
    // m_nNext at 10, frame 12 costs three decodes.
    if (n < m_nNext && !GoBackTo(n))
        return nullptr;
    while (m_nNext <= n) {
        if (!DecodeNext()) {
            // A stream cut short ends before its packets promised: the frames decoded are all.
            if (m_pState->bDraining && m_nNext > 0)
                m_nFrames = m_nNext;
            return nullptr;
        }
        Remember(m_nCurrent);
    }
    return &m_current;
}
