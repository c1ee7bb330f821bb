#pragma once
// What the two tax-line dialogs of an incoming note ("Nota Entrada
// Tributação Detalhe " and "Detalhes Imposto") read of the detail screen
// that opened them: the note, the two tax-line datasets they edit, the
// nature of operation chosen on the taxes tab and the registered
// observation. Both detail screens (the unified one and the earlier one)
// give them this, so that the dialogs' rules are one.
#include <string>

#include "platform/core/Variant.h"

namespace vorta {

class TDataSet;
class TDataSource;
class TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;
class TQuery;

class TTelaTributosNotaEntrada {
 public:
  virtual ~TTelaTributosNotaEntrada() = default;
  virtual TQuery* NotaDosTributos() const = 0;
  // The ICMS/IPI group's lines and the other taxes.
  virtual TDataSource* FonteTributacao() const = 0;
  virtual TDataSource* FonteOutraTributacao() const = 0;
  // The nature typed on the taxes tab; Null when empty or not a number.
  virtual Variant NaturezaDoCombo() = 0;
  virtual Variant Observacao_Imposto(const Variant& codigo_empresa, const Variant& tributacao,
                                     const Variant& tipo_imposto, const Variant& natureza) = 0;
};

// The update statements of the two tax-line datasets (keyed by
// SEQUENCIAL_TRIBUTACAO_ENTRADA); an other tax is always "Tributado" and
// stored as typed by hand.
extern const char* const kSqlInsereTributacaoEntrada;
extern const char* const kSqlAlteraTributacaoEntrada;
extern const char* const kSqlExcluiTributacaoEntrada;
extern const char* const kSqlInsereOutraTributacaoEntrada;
extern const char* const kSqlAlteraOutraTributacaoEntrada;

// Whether the withholding code is allowed for the tax type; its key and
// description when it is.
bool RetencaoPermitidaImposto(const Variant& codigo_retencao, const Variant& tipo_imposto,
                              Variant& id_tipo_retencao_irrf, Variant& descricao);
// The registered text of a tax line of the company, kind of taxation, tax
// type and nature; empty when there is none.
Variant ObservacaoImpostoEntrada(const Variant& codigo_empresa, const Variant& tributacao,
                                 const Variant& tipo_imposto, const Variant& natureza);

// The two tax-line datasets' display formats and the defaults of a new
// line (a typed ICMS/IPI line is "M"; an other tax is shown on the note
// and takes the tab's nature).
void LigaDatasetsTributacao(TTelaTributosNotaEntrada& Tela, TQuery& Linhas, TQuery& Outras);
// An ICMS/IPI line about to be posted: its nature and the nature's name,
// its kind's text and, for a new line without one, the registered
// observation.
void CompletaLinhaTributacao(TTelaTributosNotaEntrada& Tela, TDataSet& Linha,
                             const std::string& DescricaoNatureza);
// An other tax about to be posted: allowed for the country and category,
// its withholding code when the type needs one, and a base no larger than
// the note unless the tax adds up over notes; refused otherwise (the
// dialog's field takes the focus).
void ConfereOutraTributacao(TTelaTributosNotaEntrada& Tela, TDataSet& Linha,
                            const Variant& CodigoPais,
                            TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo* Dialogo);

}  // namespace vorta
