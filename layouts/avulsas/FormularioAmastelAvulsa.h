#pragma once
// The note forms of the Amastel customer and of its two plants' companies:
// 66 lines by 166 columns in 12-pitch, asked through RDprint's own dialog.
// A note never printed takes its company's next number, committed before
// anything of it is printed; the items run in one area with the product's
// observation in condensed print below the description, a long note is
// carried over to further forms, and the note is marked printed afterwards.
// Each form supplies its header, item columns, closing blocks and the
// starred boxes of a continued form.
#include <string>

#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "layouts/avulsas/QuebraNotaAvulsa.h"
#include "platform/core/Classes.h"
#include "platform/report/RDprint.h"

namespace vorta {

class TQuery;

// What tells the family's forms apart.
struct FormularioAmastel {
  std::string etiqueta;  // the tag of the form's statements ("" none)
  // Every note never printed is numbered; else only where the installation
  // does not control its form numbers (controla_formulario 0).
  bool numeraSempre;
  int recuo;  // the form's lines stand this many lines above the page's
  int primeiraLinha, linhasForm, colunaTransporte;
  size_t larguraDescricao;
  int colunaDescricao, colunaObservacao;
  bool limpaObservacao;  // the product's observation without accents
  // The plants' forms: a rural property's street alone, the note's ISS, and
  // the products before the services.
  bool planta;
};

// A value of the note at a place of the form: 'V' an amount, 'P' a weight,
// 'T' a text as stored, 'L' a text without accents.
struct CampoAmastel {
  int linha, coluna;
  const char* campo;
  char tipo;
};
// A run of asterisks over a box of a continued form.
struct AsteriscosAmastel {
  int linha, coluna, quantos;
};

class FormularioAmastelAvulsa {
 public:
  virtual ~FormularioAmastelAvulsa() = default;
  // The notes listed under key 0 (stand-alone ones), each numbered, printed
  // and marked; RDprint's dialog cancelled prints and marks nothing.
  void Imprime();

 protected:
  FormularioAmastelAvulsa(TRDprint& RD, FormularioAmastel Formulario);

  // The note's header; Continuacao: on a continued form.
  virtual void Cabecalho(bool Continuacao) = 0;
  // What follows the header on a note's first form.
  virtual void AposCabecalho() {}
  // An item row from the current line on; the default prints a product.
  virtual void Item(TQuery& Item);
  // The item's code and numeric columns on its first line; by default those
  // of Amastel's own form and its first plant's.
  virtual void ColunasItem(TQuery& Item);
  // An item without an observation moves its area on.
  virtual void SemObservacao(TQuery&) { ++linha_; }
  // The blocks below the item area.
  virtual void Fechamento() = 0;
  // The starred boxes and marks of a form that goes on.
  virtual void AnulaForma() = 0;
  // The item areas start: a note's first form, or a continued one.
  virtual void NovaAreaItens(bool /*Continuacao*/) {}

  // On the page, the form's lines moved up by its offset.
  void Imp(int Linha, int Coluna, const std::string& Texto);
  void ImpF(int Linha, int Coluna, const std::string& Texto, TFontes Fontes);
  std::string S(const char* Campo) const;
  double F(const char* Campo) const;
  static std::string Limpo(const std::string& Texto);
  // The description in the form's slices, the first on the current line;
  // a further slice moves to the next line, on a further form if need be.
  void Descricao(TQuery& Item);
  void Campos(std::initializer_list<CampoAmastel> Campos);
  void Asteriscos(std::initializer_list<AsteriscosAmastel> Boxes);
  // The note's first four titles on their lines: two on the left, two on
  // the right.
  void Parcelas(const int (&Linhas)[4]);
  // The header of Amastel's own form and of its first plant's, which place
  // the same boxes: the series, the nature of operation and the client; a
  // continued form also the note number beside the series, and its nature
  // of operation after its code. Limpa: the texts without accents; Hora:
  // the time of day under the dates on a note's first form.
  void CabecalhoAmastel(bool Continuacao, bool Limpa, int ColunaDatas, bool Hora);
  // The tax and transport boxes those two forms share (the products and
  // note totals at column 82 are each form's own), and the asterisks and
  // note number of a continued form.
  void TotaisAmastel(bool Limpa);
  void AnulaAmastel();
  // The client's state registration as its state writes it.
  std::string InscricaoEstadual();
  // The slices of a joined text, each non-empty one on its own line from
  // the form's line Linha on.
  void Fatias(int Linha, int Coluna, const std::string& Texto, size_t Largura, int Quantas,
              TFontes Fontes = {});

  TRDprint& rd_;
  FormularioAmastel f_;
  TQuery* n_ = nullptr;
  QuebraNotaAvulsa quebra_;
  int linha_ = 0;
  double numero_ = 0;
  bool loteValidade_ = false;  // a product with an observation kept by lot and expiry date

 private:
  void Numera();
  void Nota();
  void Linha(TQuery& Item);
};

}  // namespace vorta
