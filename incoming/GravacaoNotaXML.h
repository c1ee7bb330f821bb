#pragma once
// What the mapping forms do alike when "&Importar" writes a note: the
// checks of the dates, the category, the rows' codes, the cost shares, the
// titles and the issuer; the note's header values; its items with what
// they teach; its cost rows; and the hand-over of the saved note to the
// incoming screens. Each form calls these with itself and keeps what its
// layout generation checks or writes besides; where the generations word a
// refusal differently, the form gives its words.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "incoming/LinhaMapeamentoXML.h"
#include "platform/core/Classes.h"
#include "platform/core/Variant.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using ParametrosNotaXML = std::vector<std::pair<std::string, Variant>>;

// How a form that shows its save's refusals shows one: an information box
// under Titulo, or, without a title, a message dialog of Tipo.
struct ModoRecusaXML {
  const char* Titulo = nullptr;
  TMsgDlgType Tipo = mtError;
};
inline constexpr ModoRecusaXML kRecusaInformacao{"Informação"};

// What a form decides of the note's header before the common values.
struct CabecalhoNotaXML {
  double Sequencial = 0;
  bool Devolucao = false;
  double Cliente = 0;          // the client of a return
  std::string Especie;         // "NF", "NFe" or "CTe"
  bool FretePorConta = false;  // the freight is the issuer's ("C") whatever the document says
  double TotalProdutos = 0;
  double ValorServico = 0;
  std::string ValorIPI;  // the document's text
};

template <class Form>
struct GravacaoNotaXML {
  using Linha = LinhaMapeamentoXML;

  // The entry and emission dates and the category, refused through
  // f.Recusa with the field to correct focused; EntradaVazia words the
  // refusal of an empty entry date.
  static void ConfereDatasECategoria(Form& f, const std::string& EntradaVazia);
  // A row that brings its own codes names its material, CFOP and
  // situations.
  static void ConfereParas(Form& f, const Linha& l);
  // A directly applied material is paid for by its cost rows: they must add
  // up to what its rows cost (with their retained ICMS-ST when ComIcmsST),
  // to the cent, or, with EmUnidades, both sums rounded to whole units
  // (halves to the even unit). Mensagem words the refusal from the
  // material, what was shared and what the rows cost.
  static void ConfereDistribuicaoDireta(
      Form& f, const std::vector<Linha>& linhas, bool ComIcmsST,
      const std::function<std::string(const std::string&, double, double)>& Mensagem,
      bool EmUnidades);
  // The titles, when there are any, add up to the note's total: to the
  // cent, or with EmUnidades in whole units as the distribution.
  static void ConfereTitulos(Form& f, const std::string& Mensagem, bool EmUnidades);
  // The issuer is a supplier (a client on a return) and is active; takes
  // its code.
  static void ConfereEntidade(Form& f, const std::string& MensagemInativa);
  // The rows learned for the supplier and the category, merged into items
  // and written, a CT-e's freight parameter learned with each.
  static void GravaItens(Form& f, std::vector<Linha>& linhas, bool Cte);
  // The header values every generation writes.
  static ParametrosNotaXML ParametrosCabecalho(Form& f, const CabecalhoNotaXML& c);
  // The document model, the energy note's connection and voltage group and
  // the freight's cities.
  static void AcrescentaModeloEFrete(Form& f, ParametrosNotaXML& p);
  // The cost rows of the note, but those of a material none of its lines
  // holds any more (a line corrected to another material after its shares
  // were typed): no item of the note would carry them.
  static void GravaDistribuicao(Form& f, const std::vector<Linha>& linhas);
  // The grid's last edit posted, the lines checked and the note written with
  // what the caller stores with it (GravaComNota), in one transaction: the
  // caller's when it holds one.
  static void GravaNaTransacao(Form& f);
};

// A material code as the lines and the cost shares are matched on: read as
// a whole number, so that "0907" is 907; 0 when it is none.
int MaterialComoInteiro(const std::string& Material);

// The kind the note is written as: "NFe", "CTe" or "NF".
std::string EspecieNotaXML(const std::string& Especie);
// The issuer's supplier code by its entity: Aberto, the code the document
// was opened for, when the entity holds it, else the lowest; Null when the
// entity is no supplier. ClienteDaEntidadeXML: the lowest client code.
Variant FornecedorDaEntidadeXML(double IdEntidade, double Aberto);
Variant ClienteDaEntidadeXML(double IdEntidade);
// Charges Valor of the note's Material, taken into Almoxarifado, to a
// commitment (CODIGO_EMPENHO) and a cost object.
void InsereDistribuicaoXML(double Nota, const Variant& Material, const Variant& Almoxarifado,
                           const Variant& Objeto, const Variant& Empenho, const Variant& Valor);
// The tax books' model of a document kind ("55", "57", ...); Null when the
// kind has none.
Variant ModeloDocumentoXML(const std::string& Especie);
// Opens the incoming list on the saved note of the company.
void ReabreNotaNaListaXML(double Empresa, double Nota);
// With the incoming screens open, the item form computes the average cost
// of each of the note's items and a statement writes it: posting the
// detail's row would run the detail's own save, which commits.
void AtualizaCustoMedioXML(TObject* Sender, double Empresa, double Nota);

}  // namespace vorta
