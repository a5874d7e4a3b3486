// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "system_pictures.h"

#include <windows.h>

#include <wincodec.h>

namespace looks {

namespace {

// A COM interface released when it goes out of scope.
template <typename Interface> class Held {
public:
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (pointer_)
            pointer_->Release();
    }
    Interface* operator->() const { return pointer_; }
    Interface* get() const { return pointer_; }
    Interface** put() { return &pointer_; }
    void** putVoid() { return reinterpret_cast<void**>(&pointer_); }

private:
    Interface* pointer_ = nullptr;
};

// COM for this thread while a picture is read, unless the thread has it already (Qt's GUI thread does).
class ComForThisThread {
public:
    // CoInitializeEx returns S_FALSE when this thread already has COM in the same mode. That
    // counts as success and needs its own CoUninitialize, so owned_ is true then too. A thread in
    // the other apartment mode makes the call fail, so nothing is undone.
    ComForThisThread() : owned_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ComForThisThread(const ComForThisThread&) = delete;
    ComForThisThread& operator=(const ComForThisThread&) = delete;
    ~ComForThisThread() {
        if (owned_)
            CoUninitialize();
    }

private:
    bool owned_;
};

} // namespace

SystemPicture readWithSystem(const QByteArray& bytes, int side, qint64 pixelsLimit) {
    // The size is later passed as a DWORD, and an empty buffer has nothing to decode.
    if (bytes.isEmpty() || bytes.size() > 0x7fffffff)
        return {};
    // Declared before every Held, so it is destroyed after all of them: each interface is released
    // while COM is still initialised on this thread.
    const ComForThisThread com;
    Held<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, factory.putVoid())))
        return {};
    Held<IWICStream> stream;
    // InitializeFromMemory reads the caller's buffer without copying it. `bytes` outlives the
    // stream because both end with this call.
    if (FAILED(factory->CreateStream(stream.put())) ||
        FAILED(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.constData())),
                                            static_cast<DWORD>(bytes.size()))))
        return {};
    Held<IWICBitmapDecoder> decoder;
    Held<IWICBitmapFrameDecode> frame;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                decoder.put())) ||
        FAILED(decoder->GetFrame(0, frame.put())) || FAILED(frame->GetSize(&width, &height)) || width == 0 ||
        height == 0 || width > 0x7fffffff || height > 0x7fffffff)
        return {};
    SystemPicture read;
    read.size = QSize(static_cast<int>(width), static_cast<int>(height));
    // The header size is enough to refuse: the caller gets the size with a null image, and nothing
    // is decoded. Example: a 5000 x 4000 photo against a limit of 12,000,000 pixels is 20,000,000,
    // so it is refused.
    if (qint64{width} * height > pixelsLimit)
        return read;
    const QSize wanted = read.size.width() <= side && read.size.height() <= side
                             ? read.size
                             : read.size.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    Held<IWICBitmapScaler> scaler;
    Held<IWICFormatConverter> converter;
    if (FAILED(factory->CreateBitmapScaler(scaler.put())) ||
        FAILED(scaler->Initialize(frame.get(), static_cast<UINT>(wanted.width()),
                                  static_cast<UINT>(wanted.height()), WICBitmapInterpolationModeFant)) ||
        FAILED(factory->CreateFormatConverter(converter.put())) ||
        FAILED(converter->Initialize(scaler.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                     nullptr, 0.0, WICBitmapPaletteTypeCustom)))
        return read;
    QImage image(wanted, QImage::Format_ARGB32);
    // CopyPixels writes straight into the QImage, using Qt's row stride and buffer size.
    if (image.isNull() || FAILED(converter->CopyPixels(nullptr, static_cast<UINT>(image.bytesPerLine()),
                                                       static_cast<UINT>(image.sizeInBytes()), image.bits())))
        return read;
    read.image = image;
    return read;
}

} // namespace looks
