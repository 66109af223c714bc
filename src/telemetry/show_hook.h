#pragma once

class QWidget;

namespace zumar::telemetry {

// Makes every show of the form by the program report a page view named after its class (unless the class is
// one of the utility windows that report none) and limit its tied-resource code edit to four
// characters. The hook never lets an error of the telemetry reach the form.
void instalaGanchoExibicao(QWidget& formulario);

} // namespace zumar::telemetry
