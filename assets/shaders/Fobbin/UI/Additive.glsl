// The highlight that the kit lays over an image, as strong as `_Alpha`.
@include Additive
