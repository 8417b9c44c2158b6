#include "core/helpers.h"

#include "platform/graphics/canvas.h"

// Every instance begins at depth 0; one that wants another sets it in its Create.
void instance_create(double x, double y, TypeRef type) { world().create(type, x, y); }

void draw_text_outline(double x, double y, Color outline, Color fill, std::string_view text) {
  const Color before = canvas.color;
  canvas.rich_text_outline(x, y, outline, fill, text);
  canvas.color = before;
}
