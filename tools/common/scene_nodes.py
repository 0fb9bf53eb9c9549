"""Scene and template nodes as the engine's JSON reads them, for every tool that writes scenes."""


def _rounded(values):
    return [round(v, 4) for v in values]


def node(name, layer, position=None, rotation=None, scale=None, active=None, components=None,
         children=None, tag=None):
    """One object; fields left as None are left out (positions, rotations and scales rounded)."""
    n = {"name": name}
    if tag is not None:
        n["tag"] = tag
    n["layer"] = layer
    if position is not None:
        n["position"] = _rounded(position)
    if rotation is not None:
        n["rotation"] = _rounded(rotation)
    if scale is not None:
        n["scale"] = _rounded(scale)
    if active is not None:
        n["active"] = active
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def comp(type_name, **fields):
    """One component of a node, with its fields when it has any."""
    c = {"type": type_name}
    if fields:
        c["fields"] = fields
    return c
