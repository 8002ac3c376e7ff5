# SPDX-FileCopyrightText: 2026 Telvor 2 contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""One connection to an X server through libX11 (ctypes): the program's
windows by role, their places and pixels, input through XTEST, the
_NET_WM_PING round trip and the first windows mapped, without a process per
question."""

import ctypes
import select
import time

from .base import Failure, until


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", XClientMessageEvent), ("xmap", XMapEvent),
                ("pad", ctypes.c_long * 24)]


MAP_NOTIFY = 19
CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19

X_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)


class X:
    """A connection to the private X server."""

    def __init__(self, display):
        x11 = self.x11 = ctypes.CDLL("libX11.so.6")
        vp, ul, i, ui = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint
        x11.XOpenDisplay.restype = vp
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ul
        x11.XDefaultRootWindow.argtypes = [vp]
        x11.XQueryTree.argtypes = [vp, ul, ctypes.POINTER(ul), ctypes.POINTER(ul),
                                   ctypes.POINTER(ctypes.POINTER(ul)), ctypes.POINTER(ui)]
        x11.XGetWindowAttributes.argtypes = [vp, ul, ctypes.POINTER(XWindowAttributes)]
        x11.XFetchName.argtypes = [vp, ul, ctypes.POINTER(ctypes.c_char_p)]
        x11.XInternAtom.restype = ul
        x11.XInternAtom.argtypes = [vp, ctypes.c_char_p, i]
        x11.XGetWindowProperty.argtypes = [vp, ul, ul, ctypes.c_long, ctypes.c_long, i, ul, ctypes.POINTER(ul),
                                           ctypes.POINTER(i), ctypes.POINTER(ul), ctypes.POINTER(ul),
                                           ctypes.POINTER(ctypes.c_void_p)]
        x11.XGetImage.restype = ctypes.POINTER(XImage)
        x11.XGetImage.argtypes = [vp, ul, i, i, ui, ui, ul, i]
        x11.XSync.argtypes = [vp, i]
        x11.XFree.argtypes = [vp]
        x11.XCloseDisplay.argtypes = [vp]
        x11.XTranslateCoordinates.argtypes = [vp, ul, ul, i, i, ctypes.POINTER(i), ctypes.POINTER(i),
                                              ctypes.POINTER(ul)]
        x11.XStringToKeysym.restype = ul
        x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        x11.XKeysymToKeycode.argtypes = [vp, ul]
        x11.XKeycodeToKeysym.restype = ul
        x11.XKeycodeToKeysym.argtypes = [vp, ctypes.c_ubyte, i]
        x11.XInternAtom.restype = ul
        x11.XInternAtom.argtypes = [vp, ctypes.c_char_p, i]
        x11.XSelectInput.argtypes = [vp, ul, ctypes.c_long]
        x11.XSendEvent.argtypes = [vp, ul, i, ctypes.c_long, ctypes.POINTER(XEvent)]
        x11.XPending.argtypes = [vp]
        x11.XNextEvent.argtypes = [vp, ctypes.POINTER(XEvent)]
        x11.XConnectionNumber.argtypes = [vp]
        x11.XFlush.argtypes = [vp]
        x11.XSetErrorHandler(X_ERROR_HANDLER)   # windows come and go while we look
        self.dpy = x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise Failure(f"cannot open display {display}")
        self.root = x11.XDefaultRootWindow(self.dpy)
        self.xtst = None
        self.codes = {}
        self.pings = 0
        self.listening = False
        self.mask = 0

    def close(self):
        self.x11.XCloseDisplay(self.dpy)

    def children(self, w):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        kids, n = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x11.XQueryTree(self.dpy, w, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(kids),
                                   ctypes.byref(n)):
            return []
        out = [kids[k] for k in range(n.value)]
        if kids:
            self.x11.XFree(kids)
        return out

    def name(self, w):
        p = ctypes.c_char_p()
        if not self.x11.XFetchName(self.dpy, w, ctypes.byref(p)) or not p.value:
            return None
        value = p.value.decode("latin-1")
        self.x11.XFree(p)
        return value

    def prop(self, w, name):
        """A text property of a window as bytes, or None."""
        atom = self.x11.XInternAtom(self.dpy, name.encode(), 1)
        if not atom:
            return None
        kind, fmt, n, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        if self.x11.XGetWindowProperty(self.dpy, w, atom, 0, 4096, 0, 0, ctypes.byref(kind), ctypes.byref(fmt),
                                       ctypes.byref(n), ctypes.byref(after), ctypes.byref(data)) != 0:
            return None
        if not data.value:
            return None
        value = ctypes.string_at(data.value, n.value) if fmt.value == 8 else None
        self.x11.XFree(data)
        return value

    def prop32(self, w, name):
        """A property of 32-bit items (cardinals, atoms, windows) as a list
        of numbers; [] when the window has none."""
        atom = self.x11.XInternAtom(self.dpy, name.encode(), 1)
        if not atom:
            return []
        kind, fmt, n, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        if self.x11.XGetWindowProperty(self.dpy, w, atom, 0, 4096, 0, 0, ctypes.byref(kind), ctypes.byref(fmt),
                                       ctypes.byref(n), ctypes.byref(after), ctypes.byref(data)) != 0:
            return []
        if not data.value:
            return []
        # Xlib hands 32-bit items as longs.
        values = list((ctypes.c_ulong * n.value).from_address(data.value)) if fmt.value == 32 else []
        self.x11.XFree(data)
        return values

    def atom_name(self, atom):
        self.x11.XGetAtomName.restype = ctypes.c_void_p
        self.x11.XGetAtomName.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        p = self.x11.XGetAtomName(self.dpy, atom)
        if not p:
            return None
        name = ctypes.string_at(p).decode("latin-1")
        self.x11.XFree(p)
        return name

    def managed(self):
        """The window manager's list of the windows it manages
        (_NET_CLIENT_LIST), each with what a task bar goes by: its title,
        _NET_WM_PID, window types and states (atom names) and the window it
        is transient for (0 for none)."""
        self.x11.XSync(self.dpy, 0)
        out = []
        for w in self.prop32(self.root, "_NET_CLIENT_LIST"):
            transient = self.prop32(w, "WM_TRANSIENT_FOR")
            out.append({"window": w, "title": self.title(w), "role": self.role(w),
                        "pid": (self.prop32(w, "_NET_WM_PID") or [0])[0],
                        "types": [self.atom_name(a) for a in self.prop32(w, "_NET_WM_WINDOW_TYPE")],
                        "states": [self.atom_name(a) for a in self.prop32(w, "_NET_WM_STATE")],
                        "transient_for": transient[0] if transient else 0})
        return out

    def dock(self, height):
        """A panel along the top of the screen, as a desktop's task bar is:
        a dock window that reserves its strip (_NET_WM_STRUT_PARTIAL), so
        the window manager's work area leaves it out. It lasts as long as
        this connection."""
        x11 = self.x11
        ul, vp, i, ui = ctypes.c_ulong, ctypes.c_void_p, ctypes.c_int, ctypes.c_uint
        x11.XDefaultScreen.argtypes = [vp]
        x11.XDisplayWidth.argtypes = [vp, i]
        x11.XCreateSimpleWindow.restype = ul
        x11.XCreateSimpleWindow.argtypes = [vp, ul, i, i, ui, ui, ui, ul, ul]
        x11.XChangeProperty.argtypes = [vp, ul, ul, ul, i, i, ctypes.c_void_p, i]
        x11.XMapWindow.argtypes = [vp, ul]
        x11.XStoreName.argtypes = [vp, ul, ctypes.c_char_p]
        width = x11.XDisplayWidth(self.dpy, x11.XDefaultScreen(self.dpy))
        w = x11.XCreateSimpleWindow(self.dpy, self.root, 0, 0, width, height, 0, 0, 0x404040)
        x11.XStoreName(self.dpy, w, b"panel")
        atom = lambda n: x11.XInternAtom(self.dpy, n.encode(), 0)
        XA_ATOM, XA_CARDINAL = 4, 6
        kind = (ctypes.c_ulong * 1)(atom("_NET_WM_WINDOW_TYPE_DOCK"))
        x11.XChangeProperty(self.dpy, w, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, 0, kind, 1)
        # left, right, top, bottom, then the start and end of each strip
        strut = (ctypes.c_ulong * 12)(0, 0, height, 0, 0, 0, 0, 0, 0, width - 1, 0, 0)
        x11.XChangeProperty(self.dpy, w, atom("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32, 0, strut, 12)
        x11.XChangeProperty(self.dpy, w, atom("_NET_WM_STRUT"), XA_CARDINAL, 32, 0, strut, 4)
        # Its place and size are its own (USPosition, USSize): a window
        # manager does not place it elsewhere.
        hints = (ctypes.c_ulong * 18)(1 | 2 | 4 | 8, 0, 0, width, height)
        x11.XChangeProperty(self.dpy, w, atom("WM_NORMAL_HINTS"), atom("WM_SIZE_HINTS"), 32, 0, hints, 18)
        x11.XMapWindow(self.dpy, w)
        x11.XSync(self.dpy, 0)
        # The window manager has taken the strip once its work area says so.
        until(lambda: (self.work_area() or (0, 0))[1] == height,
              lambda: f"the window manager kept no room for a {height}-pixel panel; work area {self.work_area()}",
              timeout=30)
        return w

    def work_area(self):
        """The window manager's work area (_NET_WORKAREA) of the first
        desktop: (x, y, width, height), or None."""
        self.x11.XSync(self.dpy, 0)
        area = self.prop32(self.root, "_NET_WORKAREA")
        return tuple(area[:4]) if len(area) >= 4 else None

    def title(self, w):
        """The window's title as the window system shows it (UTF-8)."""
        raw = self.prop(w, "_NET_WM_NAME")
        return raw.decode("utf-8", "replace") if raw is not None else self.name(w)

    def role(self, w):
        raw = self.prop(w, "WM_WINDOW_ROLE")
        return raw.decode("latin-1") if raw else None

    def program_windows(self):
        """(window, short name, title) of the program's viewable windows,
        bottom to top: screens by their role (the form name), message boxes
        as "box"; the backdrop and anything else left out."""
        out = []
        for w, name in self.viewable():
            role = self.role(w)
            if role and role.startswith("frm"):
                out.append((w, role, self.title(w)))
            elif not role and name == "telvor2":
                out.append((w, "box", name))
        return out

    def find_role(self, role):
        """Viewable windows with this role, bottom to top."""
        return [w for w, _ in self.viewable() if self.role(w) == role]

    def viewable(self):
        """(window, name) of every named viewable window, bottom to top:
        the root's children are stacked bottom to top, and a window manager's
        frame holds its client inside."""
        self.x11.XSync(self.dpy, 0)
        found = []

        def walk(w, depth):
            attrs = XWindowAttributes()
            if not self.x11.XGetWindowAttributes(self.dpy, w, ctypes.byref(attrs)) or attrs.map_state != 2:
                return
            name = self.name(w)
            if name or self.prop(w, "_NET_WM_NAME") is not None or self.role(w):
                found.append((w, name))
                return
            if depth < 3:
                for c in self.children(w):
                    walk(c, depth + 1)
        for top in self.children(self.root):
            walk(top, 0)
        return found

    def windows(self):
        """(window, name, x, y, width, height) of every named viewable
        window, bottom to top, with its place on the screen."""
        found = []
        for w, name in self.viewable():
            attrs = XWindowAttributes()
            x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
            if not self.x11.XGetWindowAttributes(self.dpy, w, ctypes.byref(attrs)) or \
                    not self.x11.XTranslateCoordinates(self.dpy, w, self.root, 0, 0, ctypes.byref(x),
                                                       ctypes.byref(y), ctypes.byref(child)):
                continue   # gone in the meantime
            found.append((w, name, x.value, y.value, attrs.width, attrs.height))
        return found

    # --- input through the XTEST extension: the server takes these events
    # as coming from the real mouse and keyboard.

    def _xtest(self):
        if self.xtst is None:
            xtst = ctypes.CDLL("libXtst.so.6")
            vp, ui, i, ul = ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong
            xtst.XTestFakeMotionEvent.argtypes = [vp, i, i, i, ul]
            xtst.XTestFakeButtonEvent.argtypes = [vp, ui, i, ul]
            xtst.XTestFakeKeyEvent.argtypes = [vp, ui, i, ul]
            self.xtst = xtst
        return self.xtst

    def move(self, x, y):
        self._xtest().XTestFakeMotionEvent(self.dpy, -1, x, y, 0)

    def button(self, number, down):
        self._xtest().XTestFakeButtonEvent(self.dpy, number, 1 if down else 0, 0)

    def keycode(self, keysym_name):
        """The key that gives this keysym (e.g. "Return", "t") without
        shift, and whether shift is needed for it; None where the keyboard
        has no such key."""
        if keysym_name not in self.codes:
            sym = self.x11.XStringToKeysym(keysym_name.encode())
            code = self.x11.XKeysymToKeycode(self.dpy, sym) if sym else 0
            if not code:
                self.codes[keysym_name] = None
            else:
                self.codes[keysym_name] = (code, self.x11.XKeycodeToKeysym(self.dpy, code, 0) != sym)
        return self.codes[keysym_name]

    def key(self, code, down):
        self._xtest().XTestFakeKeyEvent(self.dpy, code, 1 if down else 0, 0)

    def sync(self):
        self.x11.XSync(self.dpy, 0)

    def ping(self, windows, timeout, stop=None):
        """Asks the clients owning these windows for a _NET_WM_PING answer,
        as a window manager does, and waits for the first one: a client
        answers once its event loop has come round to the request, that is
        after it has read everything sent to it before. True when one
        answered within timeout seconds; False at once when stop() says
        there is no point waiting any longer."""
        if not windows:
            return False
        x11 = self.x11
        if not self.listening:
            # Clients send their answers to the root window for those who
            # listen to its structure (and to the window manager).
            self.listen(STRUCTURE_NOTIFY_MASK)
            self.protocols = x11.XInternAtom(self.dpy, b"WM_PROTOCOLS", 0)
            self.net_wm_ping = x11.XInternAtom(self.dpy, b"_NET_WM_PING", 0)
            self.listening = True
        self.pings += 1
        token = self.pings & 0x7FFFFFFF
        for w in windows:
            ev = XEvent()
            ev.xclient.type = CLIENT_MESSAGE
            ev.xclient.window = w
            ev.xclient.message_type = self.protocols
            ev.xclient.format = 32
            ev.xclient.l[0] = self.net_wm_ping
            ev.xclient.l[1] = token
            ev.xclient.l[2] = w
            x11.XSendEvent(self.dpy, w, 0, 0, ctypes.byref(ev))
        x11.XFlush(self.dpy)
        fd = x11.XConnectionNumber(self.dpy)
        deadline = time.monotonic() + timeout
        ev = XEvent()
        while True:
            while x11.XPending(self.dpy):
                x11.XNextEvent(self.dpy, ctypes.byref(ev))
                c = ev.xclient
                if ev.type == CLIENT_MESSAGE and c.window == self.root and c.message_type == self.protocols \
                        and c.l[0] == self.net_wm_ping and c.l[1] == token:
                    return True
            left = deadline - time.monotonic()
            if left <= 0 or (stop and stop()):
                return False
            select.select([fd], [], [], min(left, 0.05))

    def grab_raw(self, x, y, w, h):
        """The screen's pixels in a rectangle as the server sends them: rows
        of w 32-bit pixels (blue, green, red, pad), each row bpl bytes long;
        returns (bytes, bpl). Cheap enough to compare in a tight loop."""
        img = self.x11.XGetImage(self.dpy, self.root, x, y, w, h, 0xFFFFFFFF, 2)   # ZPixmap
        if not img:
            raise Failure("cannot read the screen")
        im = img.contents
        try:
            if im.bits_per_pixel != 32:
                raise Failure(f"{im.bits_per_pixel} bits per pixel")
            return ctypes.string_at(im.data, im.bytes_per_line * h), im.bytes_per_line
        finally:
            self.x11.XFree(im.data)
            self.x11.XFree(img)

    def grab(self, x, y, w, h):
        """The screen's pixels in a rectangle, as rows of (r, g, b)."""
        raw, bpl = self.grab_raw(x, y, w, h)
        return [[(raw[o + 2], raw[o + 1], raw[o]) for o in range(r * bpl, r * bpl + 4 * w, 4)] for r in range(h)]

    # --- events on the root window

    def listen(self, mask):
        """Adds these events of the root window to the ones we are sent."""
        self.mask |= mask
        self.x11.XSelectInput(self.dpy, self.root, self.mask)
        self.x11.XFlush(self.dpy)

    def fileno(self):
        return self.x11.XConnectionNumber(self.dpy)

    def listen_for_maps(self):
        """From now on, every top-level window mapped is seen (mapped())."""
        self.listen(SUBSTRUCTURE_NOTIFY_MASK)

    def drain(self):
        """Forgets the events received so far."""
        ev = XEvent()
        while self.x11.XPending(self.dpy):
            self.x11.XNextEvent(self.dpy, ctypes.byref(ev))

    def mapped(self, accept=None):
        """perf_counter() when a window was mapped, among the events that
        have arrived (without waiting), or None; with accept(window), only a
        window it accepts counts."""
        ev = XEvent()
        while self.x11.XPending(self.dpy):
            self.x11.XNextEvent(self.dpy, ctypes.byref(ev))
            if ev.type == MAP_NOTIFY:
                at = time.perf_counter()
                if accept is None or accept(ev.xmap.window):
                    return at
        return None

    def next_map(self, deadline, accept=None):
        """Waits until perf_counter() reaches deadline for a window to be
        mapped (as mapped()); its time, or None."""
        while time.perf_counter() < deadline:
            at = self.mapped(accept)
            if at is not None:
                return at
            select.select([self.fileno()], [], [], min(0.5, max(0.0, deadline - time.perf_counter())))
        return None

    def program_window(self, window):
        """Whether a mapped window is one of the program's first: a screen
        (role frm...) or the backdrop."""
        role = self.role(window) or ""
        return role.startswith("frm") or role == "backdrop"
