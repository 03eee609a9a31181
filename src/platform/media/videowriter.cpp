/*
 * Turns painted 32-bit frames into an encoded AVI file through FFmpeg, whose functions are reached
 * by way of a CMediaFunctions table. WriteVideoFile checks its arguments, opens a CWriter and then
 * alternates between the painter and Encode, reusing one pixel buffer. Encode converts the pixels
 * into one reused AVFrame, and Send passes it to the encoder and writes the packets that come out.
 * Open must succeed before the first Encode, and Finish must come last, because the encoder can
 * hold frames back until then.
 */
#include "platform/media/videowriter.h"

#include "platform/media/mediafunctions.h"

namespace {

struct CEncoding {
    AVCodecID nCodec;
    AVPixelFormat nPixels;
};

CEncoding EncodingOf(VideoCodec codec)
{
    switch (codec) {
    case VideoCodec::Raw: return {AV_CODEC_ID_RAWVIDEO, AV_PIX_FMT_BGR24};
    case VideoCodec::Mpeg4: return {AV_CODEC_ID_MPEG4, AV_PIX_FMT_YUV420P};
    case VideoCodec::Mjpeg: break;
    }
    return {AV_CODEC_ID_MJPEG, AV_PIX_FMT_YUVJ420P};
}

struct CWriter {
    explicit CWriter(const CMediaFunctions& functions) : av(functions) {}

    const CMediaFunctions& av;
    AVFormatContext* pFormat = nullptr;
    AVCodecContext* pCodec = nullptr;
    AVStream* pStream = nullptr;
    SwsContext* pScaler = nullptr;
    AVFrame* pFrame = nullptr;
    AVPacket* pPacket = nullptr;
    bool bFileOpen = false;

    // Also runs after an Open that stopped halfway: pointers not reached yet are null, which
    // FFmpeg's free functions accept. The file is closed before the format context is freed,
    // because pb lives in that context.
    ~CWriter()
    {
        if (bFileOpen)
            av.avio_closep(&pFormat->pb);
        av.sws_freeContext(pScaler);
        av.av_frame_free(&pFrame);
        av.av_packet_free(&pPacket);
        av.avcodec_free_context(&pCodec);
        av.avformat_free_context(pFormat);
    }

    bool Open(const char* pszPath, CSize size, int nRate, VideoCodec codec)
    {
        const CEncoding encoding = EncodingOf(codec);
        const AVCodec* pEncoder = av.avcodec_find_encoder(encoding.nCodec);
        if (!pEncoder || av.avformat_alloc_output_context2(&pFormat, nullptr, "avi", pszPath) < 0)
            return false;
        pStream = av.avformat_new_stream(pFormat, nullptr);
        pCodec = av.avcodec_alloc_context3(pEncoder);
        pFrame = av.av_frame_alloc();
        pPacket = av.av_packet_alloc();
        if (!pStream || !pCodec || !pFrame || !pPacket)
            return false;
        pCodec->width = size.cx;
        pCodec->height = size.cy;
        // One tick is one frame, so Encode can use the frame number as the time stamp: at 25
        // frames a second, frame 50 stands at 2 seconds.
        pCodec->time_base = AVRational{1, nRate};
        pCodec->framerate = AVRational{nRate, 1};
        pCodec->pix_fmt = encoding.nPixels;
        pCodec->gop_size = 8;
        pCodec->max_b_frames = codec == VideoCodec::Mpeg4 ? 2 : 0;
        // Asks for a constant quantiser of 3 instead of a bit rate; global_quality is in FFmpeg's
        // lambda units, hence the factor.
        pCodec->flags |= AV_CODEC_FLAG_QSCALE;
        pCodec->global_quality = FF_QP2LAMBDA * 3;
        if (av.avcodec_open2(pCodec, pEncoder, nullptr) < 0 ||
            av.avcodec_parameters_from_context(pStream->codecpar, pCodec) < 0)
            return false;
        pStream->time_base = pCodec->time_base;
        pFrame->format = pCodec->pix_fmt;
        pFrame->width = size.cx;
        pFrame->height = size.cy;
        // Both sizes are equal, so only the pixel format changes. BGR0 is the byte order of a
        // 0x00RRGGBB value in little-endian memory.
        pScaler = av.sws_getContext(size.cx, size.cy, AV_PIX_FMT_BGR0, size.cx, size.cy, pCodec->pix_fmt, SWS_POINT,
                                 nullptr, nullptr, nullptr);
        if (!pScaler || av.av_frame_get_buffer(pFrame, 0) < 0 || av.avio_open(&pFormat->pb, pszPath, AVIO_FLAG_WRITE) < 0)
            return false;
        bFileOpen = true;
        return av.avformat_write_header(pFormat, nullptr) >= 0;
    }

    bool Encode(int n, const std::vector<DWORD>& pixels)
    {
        // The encoder may still refer to the buffer of an earlier frame, for B-frames for
        // instance, so the frame needs a buffer of its own before it is overwritten.
        if (av.av_frame_make_writable(pFrame) < 0)
            return false;
        const uint8_t* aSrc[4] = {reinterpret_cast<const uint8_t*>(pixels.data()), nullptr, nullptr, nullptr};
        const int aPitch[4] = {pCodec->width * 4, 0, 0, 0};
        av.sws_scale(pScaler, aSrc, aPitch, 0, pCodec->height, pFrame->data, pFrame->linesize);
        pFrame->pts = n;
        return Send(pFrame);
    }

    // Sends the end of the stream and writes what is still held back.
    bool Finish() { return Send(nullptr) && av.av_write_trailer(pFormat) >= 0; }

    // Sends a frame (null: the end) and writes the packets that come out.
    bool Send(const AVFrame* pIn)
    {
        if (av.avcodec_send_frame(pCodec, pIn) < 0)
            return false;
        // One frame in need not give one packet out: with B-frames there may be none, or several.
        // A negative result, such as a request for more input, ends the loop.
        while (av.avcodec_receive_packet(pCodec, pPacket) >= 0) {
            // Writing the header may have changed the stream's time base, so the encoder's ticks
            // are converted here.
            av.av_packet_rescale_ts(pPacket, pCodec->time_base, pStream->time_base);
            pPacket->stream_index = pStream->index;
            if (av.av_interleaved_write_frame(pFormat, pPacket) < 0)
                return false;
        }
        return true;
    }
};

} // namespace

BOOL WriteVideoFile(const char* pszPath, CSize size, int nFrames, int nFramesPerSecond, VideoCodec codec,
                    const VideoFramePainter& paint)
{
    if (size.cx <= 0 || size.cy <= 0 || nFrames <= 0 || nFramesPerSecond <= 0)
        return FALSE;
    const CMediaFunctions* pFunctions = GetMediaFunctions();
    if (!pFunctions)
        return FALSE;
    CWriter writer(*pFunctions);
    if (!writer.Open(pszPath, size, nFramesPerSecond, codec))
        return FALSE;
    std::vector<DWORD> pixels(static_cast<size_t>(size.cx) * size.cy);
    for (int n = 0; n < nFrames; ++n) {
        paint(n, pixels);
        if (!writer.Encode(n, pixels))
            return FALSE;
    }
    return writer.Finish();
}
