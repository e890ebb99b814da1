"""Prints the folder where this interpreter finds packages under the prefix given (make install):
the user's site-packages for the user's base (~/.local), else a folder of the interpreter's path
in the prefix's lib (Debian's /usr/lib/python3/dist-packages, /usr/local/lib/python3.X/dist-packages),
else the prefix's site-packages of the standard layout, which PYTHONPATH then names."""
import os
import site
import sys
import sysconfig

prefix = os.path.normpath(sys.argv[1])
candidates = [site.getusersitepackages()] + [p for p in sys.path if p.endswith(("site-packages", "dist-packages"))]
for path in candidates:
    relative = os.path.relpath(os.path.normpath(path), prefix)
    if relative.startswith("lib" + os.sep):
        print(os.path.join(prefix, relative))
        break
else:
    print(sysconfig.get_path("purelib", "posix_prefix", vars={"base": prefix, "platbase": prefix}))
