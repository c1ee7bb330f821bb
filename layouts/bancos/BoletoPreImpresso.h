#pragma once
// What the boleto layouts on banks' pre-printed forms share: the run over
// the caller's boleto query, one page per receivable title, numbered from
// the first number the clerk typed. Each title is marked printed with its
// number and committed as soon as its page is laid out, so a run that fails
// halfway keeps the titles before the failure numbered; the job is then left
// open for the caller.
#include <functional>
#include <string>

namespace vorta {

class TQuery;
class TRDprint;

// The title of the query's current row and the number its boleto gets.
struct TBoletoPreImpresso {
  TQuery& Boletos;
  TRDprint& RD;
  double Numero;
};

// Opens the query (an open one stays as it is), reads the first number from
// its first row, lets Prepara set the page up, then runs Abrir, one Pagina
// per row (Novapagina between them), Setup and Fechar. An empty query lays
// out nothing and still passes the job through Setup and Fechar.
void ImprimeBoletosPreImpressos(TQuery** Boletos, TRDprint** RD,
                                const std::function<void(TRDprint&)>& Prepara,
                                const std::function<void(const TBoletoPreImpresso&)>& Pagina);

// The locale's number format with thousands grouping ("1.234,50").
std::string NumeroBoleto(double Valor, int Decimais);
// The same with the currency symbol in front ("R$ 1.234,50").
std::string MoedaBoleto(double Valor);
// The text and number columns of the current row, as the layouts read them.
std::string TextoBoleto(const TBoletoPreImpresso& b, const char* Coluna);
double ValorBoleto(const TBoletoPreImpresso& b, const char* Coluna);
// "Nota Fiscal: " and the note references of the title, "/" between them,
// when the company is a cooperative's; "" otherwise or when it has none.
std::string ObservacaoNotasBoleto(const TBoletoPreImpresso& b);

}  // namespace vorta
