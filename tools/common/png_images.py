"""Image files of the asset tools, encoded by Pillow.

`rgba_png(width, height, data)` takes 8-bit RGBA rows (no filter bytes) and returns the PNG's
bytes; `image_png(image)` and `image_jpeg(image, quality)` take a Pillow image. The output is the
same for the same pixels, so a tool's --check can compare bytes.
"""
import io
import os

from PIL import Image


def image_png(image):
    buffer = io.BytesIO()
    image.save(buffer, format="PNG", optimize=True)
    return buffer.getvalue()


def image_jpeg(image, quality=85):
    buffer = io.BytesIO()
    image.convert("RGB").save(buffer, format="JPEG", quality=quality, optimize=True, progressive=False)
    return buffer.getvalue()


def rgba_png(width, height, data):
    return image_png(Image.frombytes("RGBA", (width, height), bytes(data)))


def pixels_png(width, height, pixel):
    """An RGBA PNG; pixel(x, y) gives (r, g, b, a)."""
    data = bytes(c for y in range(height) for x in range(width) for c in pixel(x, y))
    return rgba_png(width, height, data)


def png_pixels(data):
    """(width, height, RGBA bytes) of a PNG file's content, or None when it is no PNG."""
    try:
        image = Image.open(io.BytesIO(data))
        image.load()
    except (OSError, ValueError):
        return None
    return image.width, image.height, image.convert("RGBA").tobytes()


def committed_or_png(path, image):
    """The bytes to write at `path` for `image`: the committed file when it holds the same pixels
    (whatever encoder wrote it), else the image freshly encoded."""
    if os.path.exists(path):
        with Image.open(path) as old:
            if old.size == image.size and old.convert("RGBA").tobytes() == image.convert("RGBA").tobytes():
                with open(path, "rb") as f:
                    return f.read()
    out = io.BytesIO()
    image.save(out, format="PNG", optimize=False, compress_level=9)
    return out.getvalue()
