#pragma once
// The forms that print the list's notes of meat and soap companies from the
// screen's own note query on one job for the whole run: the clerk confirms
// the screen's printer dialog once, each note goes on a new form, numbered
// under the sequence's lock or from the operator's first number, and is
// marked as soon as its form is laid out, committed with the run's job. A customer form gives
// its page, chooses its item text and lays out one note.
#include <string>

#include "layouts/notas_saida/ImpressaoNotaSaida.h"

namespace vorta {

class TImpressaoNotaSaidaTela : public TImpressaoNotaSaida {
 public:
  using TImpressaoNotaSaida::TImpressaoNotaSaida;

  // Nothing is started or changed when the clerk cancels the dialog. A note
  // that fails ends the run with its error: the run's job is dropped and
  // none of its notes is numbered or marked.
  void ExecutaTela();

 protected:
  // The configuration's billing calculation, read when the run starts.
  const std::string& Calculo() const { return calculo_; }
  // Whether the item query takes the text of the itemised query.
  virtual bool ItensDetalhados() const = 0;
  virtual void ImprimeNotaTela() = 0;
  // Only the meat and soap companies' notes: the list's text of keys is the
  // own-query forms' to print.
  void SelecionaNotas() override { AbreNotasChaveZero(); }

  // The screen's item query for the current note, opened: its text becomes
  // the itemised one when the form asks for it, and stays so afterwards.
  TQuery& AbreItensTela();
  // A value of the company's parameters as the screen has them open; 0
  // without a row.
  double Parametro(const char* campo) const;
  // The parameters reopened for the connection's current company: the
  // freight rules after the observations follow that company.
  void ReabreParametros();
  // The note's summed item weight; 0 without items.
  double PesoLiquidoItens();
  // The text in one line, cut into at most three slices of `largura` from
  // `coluna`, each non-empty one on the next line.
  void ImprimeFatias(const std::string& texto, size_t largura, int coluna);
  // The note's client document, punctuated as a CNPJ for a company and as a
  // CPF for anyone else.
  std::string DocumentoCliente() const;

 private:
  std::string calculo_;
};

}  // namespace vorta
