#pragma once
// The item area of the stand-alone note forms that have a product area and,
// below it, a service area on every page: products fill their area first,
// services follow in blocks of up to five description lines once the
// product area is full or the products are done, each area carrying its own
// running total over to the continued page. A customer's form supplies its
// positions, columns and the marks of a continued page.
#include <string>

#include "platform/core/Classes.h"
#include "platform/core/Variant.h"
#include "platform/report/RDprint.h"

namespace vorta {

class TQuery;

// Where a form has its two areas and how it cuts descriptions.
struct MedidasDuasAreas {
  int primeiraLinhaProduto;    // the first product line of a note's first page
  int linhaProdutoContinuada;  // the same on a continued page
  int primeiraLinhaServico;
  size_t primeiraParte;  // characters of a product description's first line
  size_t demaisPartes;   // and of each further line
  size_t fimDescricao;   // characters beyond it are not printed
  size_t parteServico;   // characters of each service description line
  int colunaDescricao, colunaServico;
  TFontes fonteProduto, fonteServico;
  // The withheld income tax after each pass of a service's description
  // (a form that always did so), or once, after its last line.
  bool retencaoPorPassada = false;
  int linhasProduto = 10;  // the product area's lines on a page
  int linhasServico = 5;   // the lines of a service block
  int colunaTransporteProduto = 8;
  bool retencao = true;  // the form shows the withheld income tax
};

class DuasAreasNotaAvulsa {
 public:
  virtual ~DuasAreasNotaAvulsa() = default;

 protected:
  DuasAreasNotaAvulsa(TRDprint& RD, const MedidasDuasAreas& Medidas) : rd_(RD), m_(Medidas) {}

  // Opens the note's two item queries on :SEQ_NOTA, counts the lines they
  // need and starts the note's run state afresh.
  void AbreItens(const Variant& Nota, const std::string& SqlProdutos,
                 const std::string& SqlServicos);
  // Both areas, page after page, until every product and service printed.
  void AreaItens();

  // The product's columns on its first line.
  virtual void ColunasProduto(TQuery& Produto, int Linha) = 0;
  // Whether a row of the products query is an item (a form may list
  // observation rows among them, which only take a line).
  virtual bool LinhaDeProduto(TQuery&) { return true; }
  // A row of the products query that is not an item, on its line.
  virtual void OutraLinhaProduto(TQuery&, int) {}
  // A description's slice as the form prints it.
  virtual std::string ParteDescricao(const std::string& Parte) { return Parte; }
  // A service's own columns on its first line, for forms that show them.
  virtual void ColunasServico(TQuery&, int) {}
  // Whether a row of the services query is a service, and a row that is
  // not (a discount) printed from the service line.
  virtual bool LinhaDeServico(TQuery&) { return true; }
  virtual void OutraLinhaServico(TQuery&, int) {}
  // After each service block, what the form prints below it.
  virtual void AposBlocoServicos() {}
  // The withheld-tax line of a service, the amount withheld so far given.
  virtual std::string TextoRetencao(TQuery& Servico, double Retido) = 0;
  // The marks over the boxes of a page that goes on, before the next one.
  virtual void AnulaPagina() = 0;
  // The header of the continued page.
  virtual void CabecalhoContinuado() = 0;

  TRDprint& rd_;
  MedidasDuasAreas m_;
  Owned<TQuery> produtos_, servicos_;
  int linha_ = 0, linhaServico_ = 0;
  bool temServicos_ = false;

 private:
  static std::string Descricao(TQuery& Item);
  void Produto();
  void VerificaQuebraPagina();
  // False when a description ran out of room in the block.
  bool Servicos();
  void Pagina();

  int produtosPagina_ = 0, servicosBloco_ = 0, restantes_ = 0, servicosRestantes_ = 0;
  double totalProdutos_ = 0, totalServicos_ = 0, retido_ = 0;
  std::string pendente_;
  char quebra_ = 'N';
  bool segura_ = false;
};

}  // namespace vorta
