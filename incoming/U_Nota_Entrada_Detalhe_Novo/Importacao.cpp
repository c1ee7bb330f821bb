// The import-declaration data an item of an import note must carry.
#include "frame/Rotinas.h"
#include "frame/RotinasControles.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace detalhe_entrada;

void TF_Nota_Entrada_Detalhe_Novo::validaDadosImportacao() {
  using Item = TF_Nota_Entrada_Detalhe_Item_Novo;
  TDataSet* d = Q_Item_Entrada;
  // Customs expenses and IOF may be 0; the import-tax base may not. The
  // clerk is taken to the item form's page and field that is missing.
  const struct {
    const char* campo;
    bool zeroFalta;
    const char* mensagem;
    TWinControl* (*controle)(Item&);
  } exigidos[] = {
      {"TIPO_DI", false, "Para nota de importação é necessário informar o Tipo DI!",
       [](Item& i) -> TWinControl* { return i.rgTipoDI; }},
      {"NUMERO_DI", false, "Para nota de importação é necessário informar o Número DI!",
       [](Item& i) -> TWinControl* { return i.edtNumeroDI; }},
      {"DATA_REGISTRO_DI", false,
       "Para nota de importação é necessário informar a Data Registro DI!",
       [](Item& i) -> TWinControl* { return i.edtDataRegistroDI; }},
      {"ID_ENTIDADE_EXPORTADOR", false, "Código do exportador incorreto ou não informado!",
       [](Item& i) -> TWinControl* { return i.DBEdtExportador; }},
      {"UF_DESEMBARACO", false, "Para nota de importação é necessário informar a UF Desembaraço!",
       [](Item& i) -> TWinControl* { return i.DBEdit66; }},
      {"LOCAL_DESEMBARACO", false,
       "Para nota de importação é necessário informar o Local Desembaraço!",
       [](Item& i) -> TWinControl* { return i.edtLocalDesembaraco; }},
      {"DATA_DESEMBARACO", false,
       "Para nota de importação é necessário informar a Data Desembaraco!",
       [](Item& i) -> TWinControl* { return i.edtDataDesembaraco; }},
      {"BASE_CALCULO_IMPORTACAO", true,
       "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!",
       [](Item& i) -> TWinControl* { return i.edtBaseImportacao; }},
      {"DESPESAS_ADUANEIRAS", false,
       "Para nota de importação é necessário informar o valor de despesas aduaneiras!",
       [](Item& i) -> TWinControl* { return i.edtDespesasAduaneiras; }},
      {"IOF", false,
       "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!",
       [](Item& i) -> TWinControl* { return i.edtIOF; }},
  };
  for (const auto& e : exigidos) {
    TField* f = d->FieldByName(e.campo);
    const bool falta = !Preenchido(d, e.campo) || (e.zeroFalta && ValorOuZero(f->Value()) == 0);
    if (!falta) continue;
    if (Item* item = F_Nota_Entrada_Detalhe_Item_Novo) FocaControle(e.controle(*item));
    Recusa(e.mensagem, mtWarning);
  }
}

}  // namespace vorta
