/*
 * Walks a fixed, ordered list of import fields over one item row and stops at the first that is
 * missing, handing back which one it is and the message that asks for it. The row is only read, so
 * showing the message or moving the focus stays with the caller.
 */
#include "incoming/DadosImportacaoItemEntrada.h"

#include "frame/Rotinas.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta {

// Falta is written only together with a result of true; on false it keeps what the caller had in
// it.
bool FaltaDadoImportacao(TDataSet& Item, TFaltaImportacao& Falta) {
  const struct {
    TDadoImportacao dado;
    const char* campo;
    bool zeroFalta;
    const char* mensagem;
  } exigidos[] = {
      {TDadoImportacao::TipoDI, "TIPO_DI", false,
       "Para nota de importação é necessário informar o Tipo DI!"},
      {TDadoImportacao::NumeroDI, "NUMERO_DI", false,
       "Para nota de importação é necessário informar o Número DI!"},
      {TDadoImportacao::DataRegistroDI, "DATA_REGISTRO_DI", false,
       "Para nota de importação é necessário informar a Data Registro DI!"},
      {TDadoImportacao::Exportador, "ID_ENTIDADE_EXPORTADOR", false,
       "Código do exportador incorreto ou não informado!"},
      {TDadoImportacao::UFDesembaraco, "UF_DESEMBARACO", false,
       "Para nota de importação é necessário informar a UF Desembaraço!"},
      {TDadoImportacao::LocalDesembaraco, "LOCAL_DESEMBARACO", false,
       "Para nota de importação é necessário informar o Local Desembaraço!"},
      {TDadoImportacao::DataDesembaraco, "DATA_DESEMBARACO", false,
       "Para nota de importação é necessário informar a Data Desembaraco!"},
      {TDadoImportacao::BaseImportacao, "BASE_CALCULO_IMPORTACAO", true,
       "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!"},
      {TDadoImportacao::DespesasAduaneiras, "DESPESAS_ADUANEIRAS", false,
       "Para nota de importação é necessário informar o valor de despesas aduaneiras!"},
      {TDadoImportacao::IOF, "IOF", false,
       "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!"},
  };
  // The order of the entries decides what is reported: an item lacking both TIPO_DI and IOF is
  // told about TIPO_DI, and about IOF on a later call.
  for (const auto& e : exigidos) {
    TField* f = Item.FieldByName(e.campo);
    // With "0" typed, BASE_CALCULO_IMPORTACAO counts as missing while IOF passes; a blank IOF is
    // still missing.
    const bool falta = Trim(f->AsString()).empty() || (e.zeroFalta && ValorOuZero(f->Value()) == 0);
    if (!falta) continue;
    Falta = {e.dado, e.mensagem};
    return true;
  }
  return false;
}

}  // namespace vorta
