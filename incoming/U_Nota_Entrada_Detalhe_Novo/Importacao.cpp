// The import-declaration data an item of an import note must carry.
#include "frame/Rotinas.h"
#include "frame/RotinasControles.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace detalhe_entrada;

void TF_Nota_Entrada_Detalhe_Novo::validaDadosImportacao() {
  TDataSet* d = Q_Item_Entrada;
  // Customs expenses and IOF may be 0; the import-tax base may not.
  const struct {
    const char* campo;
    bool zeroFalta;
    const char* mensagem;
  } exigidos[] = {
      {"TIPO_DI", false, "Para nota de importação é necessário informar o Tipo DI!"},
      {"NUMERO_DI", false, "Para nota de importação é necessário informar o Número DI!"},
      {"DATA_REGISTRO_DI", false,
       "Para nota de importação é necessário informar a Data Registro DI!"},
      {"ID_ENTIDADE_EXPORTADOR", false, "Código do exportador incorreto ou não informado!"},
      {"UF_DESEMBARACO", false, "Para nota de importação é necessário informar a UF Desembaraço!"},
      {"LOCAL_DESEMBARACO", false,
       "Para nota de importação é necessário informar o Local Desembaraço!"},
      {"DATA_DESEMBARACO", false,
       "Para nota de importação é necessário informar a Data Desembaraco!"},
      {"BASE_CALCULO_IMPORTACAO", true,
       "Para nota de importação é necessário informar a base de Cálculo do Imposto de "
       "Importação!"},
      {"DESPESAS_ADUANEIRAS", false,
       "Para nota de importação é necessário informar o valor de despesas aduaneiras!"},
      {"IOF", false,
       "Para nota de importação é necessário informar o imposto sobre operações financeiras "
       "(IOF)!"},
  };
  for (const auto& e : exigidos) {
    TField* f = d->FieldByName(e.campo);
    const bool falta = !Preenchido(d, e.campo) || (e.zeroFalta && ValorOuZero(f->Value()) == 0);
    if (falta) Recusa(e.mensagem, mtWarning);
  }
}

}  // namespace vorta
