// The fixed assets an item disposes of or transfers, and the lookups of the
// disposal type, cost object, place and responsible person.
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Item/Comum.h"

namespace vorta {

using namespace item_avulsa;

namespace {

// Assets not disposed of and not linked to the item (its key is the
// program's).
const char* const kSqlPesquisaBens = R"sql(
SELECT /*PRG# 4488*/ B.DESCRICAO "Descrição", B.CODIGO_BEM "Código", B.ID_BEM "ID"
  FROM VORTA_FIS.BEM B
 WHERE B.DATA_BAIXA IS NULL
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.ITEM_NOTA_SERVICO_BEM IB
                    WHERE IB.ID_BEM = B.ID_BEM
                      AND IB.SEQUENCIAL_ITEM_NOTA_SERVICO = @ITEM@)
)sql";

const char* const kSqlTiposBaixa = R"sql(
SELECT /*PRG# 4488*/ T.DESCRICAO "Descrição", T.ID_TIPO_BAIXA_BEM "Código"
  FROM VORTA_FIS.TIPO_BAIXA_BEM T
 ORDER BY T.DESCRICAO
)sql";

const char* const kSqlTiposBaixaTransferencia = R"sql(
SELECT /*PRG# 4488*/ T.DESCRICAO "Descrição", T.ID_TIPO_BAIXA_BEM "Código"
  FROM VORTA_FIS.TIPO_BAIXA_BEM T
 WHERE T.CLASSIFICACAO = 'T'
 ORDER BY T.DESCRICAO
)sql";

const char* const kSqlObjetosCusto = R"sql(
SELECT /*PRG# 4488*/ O.DESCRICAO "Objeto Custo", O.CODIGO_OBJETO_CUSTO "Código"
  FROM VORTA_GER.OBJETO_CUSTO O
 WHERE O.ATIVO = 1
 ORDER BY O.DESCRICAO
)sql";

const char* const kSqlLocais = R"sql(
SELECT /*PRG# 4488*/ L.DESCRICAO "Local", L.ID_LOCAL "Código"
  FROM VORTA_FIS.LOCAL L
 WHERE L.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
    OR L.CODIGO_OBJETO_CUSTO IS NULL
 ORDER BY L.DESCRICAO
)sql";

const char* const kSqlFuncionarios = R"sql(
SELECT /*PRG# 4488*/ F.CODIGO_FUNCIONARIO "Código", F.NOME "Nome"
  FROM VORTA_RH.FUNCIONARIO F
 ORDER BY F.NOME
)sql";

Variant PesquisaSimples(const char* sql, int coluna,
                        const std::vector<std::pair<std::string, Variant>>& params = {}) {
  F_PesquisaGlobal->Query->SQL.SetText(sql);
  for (const auto& [nome, valor] : params)
    F_PesquisaGlobal->Query->ParamByName(nome).SetValue(valor);
  F_PesquisaGlobal->ResultField = coluna;
  F_PesquisaGlobal->WordSearch = false;
  return F_PesquisaGlobal->Open();
}

}  // namespace

void TF_Nota_Avulsa_Detalhe_Item::b_inclui_bemClick(TObject*) {
  TQuery* i = Item();
  if (Editando()) {
    Grava();
    if (!Editando()) i->Edit();
  }
  if (Q_Bens->RecordCount() == Numero(i, "QUANTIDADE"))
    Recusa("A quantidade de bens não pode ser maior que a quantidade total de itens!", mtWarning,
           DBEditQuantidade);
  const Variant item = i->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->Value();
  const Variant bem = F_PesquisaGlobal5->Open(
      StringReplace(kSqlPesquisaBens, "@ITEM@", NumeroSQL(ValorOuZero(item)), true, false), 3,
      "Descrição", pgWordSearch, 3, 1);
  if (bem.IsNull()) return;
  // The link is the register's: it is written at once.
  Q_Bens->Append();
  Define(Q_Bens, "ID_ITEM_NOTA_SERVICO_BEM",
         Variant(ProximoSequencial("VORTA_MAT.SQ_ITEM_NOTA_SERVICO_BEM")));
  Define(Q_Bens, "ID_BEM", bem);
  Define(Q_Bens, "SEQUENCIAL_ITEM_NOTA_SERVICO", item);
  Q_Bens->Post();
  NaTransacao(*Q_Bens->Database(), [this] { Q_Bens->ApplyUpdates(); });
  Q_Bens->CommitUpdates();
  Reabre(Q_Bens, {{"SEQUENCIAL_ITEM_NOTA_SERVICO", item}});
}

void TF_Nota_Avulsa_Detalhe_Item::b_exclui_bemClick(TObject*) {
  if (!Q_Bens->Active() || Q_Bens->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  Q_Bens->Delete();
  NaTransacao(*Q_Bens->Database(), [this] { Q_Bens->ApplyUpdates(); });
  Q_Bens->CommitUpdates();
}

void TF_Nota_Avulsa_Detalhe_Item::b_tipo_baixaClick(TObject*) {
  Escolhe(
      DBEditTipoBaixa, "ID_TIPO_BAIXA_BEM",
      PesquisaSimples(
          operacao_controle_patrimonial == "T" ? kSqlTiposBaixaTransferencia : kSqlTiposBaixa, 2));
}

void TF_Nota_Avulsa_Detalhe_Item::b_objeto_custoClick(TObject*) {
  Escolhe(DBEditObjetoCusto, "CODIGO_OBJETO_CUSTO_BEM", PesquisaSimples(kSqlObjetosCusto, 2));
}

void TF_Nota_Avulsa_Detalhe_Item::b_localClick(TObject*) {
  Escolhe(DBEditLocal, "ID_LOCAL_BEM",
          PesquisaSimples(
              kSqlLocais, 2,
              {{"CODIGO_OBJETO_CUSTO", Item()->FieldByName("CODIGO_OBJETO_CUSTO_BEM")->Value()}}));
}

void TF_Nota_Avulsa_Detalhe_Item::b_responsavelClick(TObject*) {
  Escolhe(DBEditResponsavel, "RESPONSAVEL_BEM", PesquisaSimples(kSqlFuncionarios, 2));
}

}  // namespace vorta
