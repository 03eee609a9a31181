// The FFmpeg functions the media code calls, found in the libraries of medialibraries.h. The
// media code calls them through this table under their own names (av.avcodec_open2(...)).
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include "platform/media/medialibraries.h"

#define MEDIA_FUNCTIONS(X)                                                                                    \
    X(av_dict_free) X(av_dict_set) X(av_find_best_stream) X(av_find_input_format) X(av_frame_alloc)           \
    X(av_frame_free) X(av_frame_get_buffer) X(av_frame_make_writable) X(av_frame_unref)                       \
    X(av_interleaved_write_frame) X(av_log_set_level) X(av_packet_alloc) X(av_packet_free)                    \
    X(av_packet_rescale_ts) X(av_packet_unref) X(av_read_frame) X(av_seek_frame) X(av_write_trailer)          \
    X(avcodec_alloc_context3) X(avcodec_find_encoder) X(avcodec_flush_buffers) X(avcodec_free_context)        \
    X(avcodec_open2) X(avcodec_parameters_from_context) X(avcodec_parameters_to_context)                      \
    X(avcodec_receive_frame) X(avcodec_receive_packet) X(avcodec_send_frame) X(avcodec_send_packet)           \
    X(avformat_alloc_output_context2) X(avformat_close_input) X(avformat_find_stream_info)                    \
    X(avformat_free_context) X(avformat_new_stream) X(avformat_open_input) X(avformat_write_header)           \
    X(avio_closep) X(avio_open) X(sws_freeContext) X(sws_getCachedContext) X(sws_getContext) X(sws_scale)

struct CMediaFunctions {
#define MEDIA_FUNCTION_POINTER(name) decltype(&::name) name = nullptr;
    MEDIA_FUNCTIONS(MEDIA_FUNCTION_POINTER)
#undef MEDIA_FUNCTION_POINTER
};

// Opens the libraries on the first call; null when one of them or one of the functions is missing.
const CMediaFunctions* GetMediaFunctions();
