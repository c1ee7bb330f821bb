// The invoiced-notes screen: the agronomic prescriptions of the selected
// notes, issued once an agronomist is chosen and printed on pre-printed
// forms.
#include <string>

#include "frame/C_PesquisaGlobal.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Nota_Faturada/Comum.h"
#include "invoicing/U_Receituarios.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/report/RDprint.h"

namespace vorta {

using nota_faturada::Situacao;

namespace {

// A product counts as lacking a culture through its unit product: the product of the same
// CODIGO_MATERIAL, in the material's own unit and with QUANTIDADE_CAIXA 1, that stands in the
// note's order with ID_CULTURA null. DISTINCT lists a code once even when several items of the
// note carry it.
const char* const kProdutosSemCultura = R"sql(
SELECT /*PRG# 4405*/ DISTINCT PR.CODIGO_PRODUTO
  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO PR, VORTA_MAT.NOTA_SAIDA NS
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND EXISTS (SELECT 1 FROM VORTA_VEN.PRODUTO P2, VORTA_MAT.MATERIAL M,
                      VORTA_VEN.ITEM_PEDIDO IP
                WHERE P2.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
                  AND M.CODIGO_MATERIAL = P2.CODIGO_MATERIAL
                  AND P2.UNIDADE = M.CODIGO_UNIDADE_MEDIDA AND P2.QUANTIDADE_CAIXA = 1
                  AND IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
                  AND IP.SEQUENCIAL_PRODUTO = P2.SEQUENCIAL_PRODUTO
                  AND IP.ID_CULTURA IS NULL)
 ORDER BY PR.CODIGO_PRODUTO
)sql";

// An aggregate without GROUP BY returns one row even when nothing matches, so the caller reads
// QUANTIDADE without testing for an empty result.
const char* const kReceituariosEmitidos = R"sql(
SELECT /*PRG# 4405*/ COUNT(*) QUANTIDADE
  FROM VORTA_AGR.EMISSAO_RECEITUARIO E, VORTA_VEN.ITEM_SAIDA_PRODUTO I
 WHERE I.ID_ITEM_SAIDA_PRODUTO = E.ID_ITEM_SAIDA_PRODUTO
   AND I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
)sql";

// The join gives one row per open ART, and DISTINCT folds these back into one row per agronomist.
// The column order matters, because the search form returns its result by column position.
const char* const kPesquisaAgronomo = R"sql(
SELECT /*PRG# 4405*/ DISTINCT A.NOME "Nome", A.ID_AGRONOMO "Código", A.CPF "CPF"
  FROM VORTA_AGR.AGRONOMO A, VORTA_AGR.AGRONOMO_ART ART
 WHERE ART.ID_AGRONOMO = A.ID_AGRONOMO
   AND ART.ENCERRADO = 0
   AND A.NOME LIKE :wordsearch
 ORDER BY A.NOME
)sql";

const char* const kEmiteReceituario = R"sql(
Begin VORTA_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO(:id_agronomo, :sequencial_nota_saida); End;
)sql";

}  // namespace

// Works in two passes over the data: a warning about products without a culture, then a loop over
// the selected rows that gathers notes in IN-list 1 and issues what is still missing. The list
// form opens afterwards even if nothing new was issued.
void TF_Nota_Faturada::b_receituarioClick(TObject*) {
  // Empties list 1 first, so that notes gathered by an earlier click do not mix with this
  // selection.
  LimpaClausulaIn(1);
  ExigeSelecao("ATENÇÃO: É necessário selecionar a(s) nota(s) !");

  // Products whose unit product was ordered without a culture get no
  // prescription from the database; the clerk is told which.
  auto semCultura = AbreQuery(
      kProdutosSemCultura,
      {{"sequencial_nota_saida", Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
  if (!semCultura->IsEmpty()) {
    std::string codigos;
    for (semCultura->First(); !semCultura->Eof(); semCultura->Next())
      codigos +=
          (codigos.empty() ? "" : ", ") + semCultura->FieldByName("CODIGO_PRODUTO")->AsString();
    MessageDlg("As receitas para os produtos " + codigos +
                   " não foram geradas porque não possuem culturas no cadastro de pedidos !",
               mtWarning, {mbOK});
  }

  TcxGridDBTableView* view = cxGrid1DBTableView1;
  // The loop moves the dataset's cursor from row to row, so the clerk's position is kept here and
  // restored after it.
  const TBookmark volta = Q_Nota_Fiscal->GetBookmark();
  Variant agronomo;
  Q_Nota_Fiscal->DisableControls();
  try {
    for (int i = 0; i < view->SelectedRowCount(); ++i) {
      // Situacao and FieldByName read the current record, so the cursor has to stand on the
      // selected row before either is used.
      Q_Nota_Fiscal->SetRecNo(view->SelectedRows(i).RecNo);
      if (Situacao(Q_Nota_Fiscal, "Cancelada") || Situacao(Q_Nota_Fiscal, "Denegada")) continue;
      const Variant nota = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
      auto emitidos = AbreQuery(kReceituariosEmitidos, {{"sequencial_nota_saida", nota}});
      // A note that already has prescriptions is listed but not issued again, which makes a
      // repeated click harmless for it.
      if (emitidos->FieldByName("QUANTIDADE")->AsFloat() > 0) {
        InsereClausulaIn(1, nota);
        continue;
      }
      // The agronomist is asked for at the first note that needs issuing and then reused. With
      // three notes of which the first is already issued, the second one opens the search and the
      // third takes the same answer.
      if (agronomo.IsNull()) {
        TF_PesquisaGlobal* pesquisa = F_PesquisaGlobal;
        // Declared outside the inner block so that a search form created here lives until Open has
        // returned.
        Owned<TF_PesquisaGlobal> propria;
        if (!pesquisa) {
          propria = Create<TF_PesquisaGlobal>();
          pesquisa = propria.get();
        }
        pesquisa->Query->Close();
        pesquisa->Query->SQL.SetText(kPesquisaAgronomo);
        // The picked value is bound as id_agronomo below, so this position must keep pointing at
        // ID_AGRONOMO in the select.
        pesquisa->ResultField = 2;
        pesquisa->WordSearch = true;
        agronomo = pesquisa->Open();
      }
      // Without a choice the note is neither listed nor issued, and the next note that needs
      // issuing asks again.
      if (agronomo.IsNull()) continue;
      InsereClausulaIn(1, nota);
      auto emite = NovaQuery(kEmiteReceituario);
      emite->ParamByName("id_agronomo").SetValue(agronomo);
      emite->ParamByName("sequencial_nota_saida").SetValue(nota);
      emite->ExecSQL();
    }
  } catch (...) {
    // Balances DisableControls before the error travels on; otherwise the grid would stay frozen.
    Q_Nota_Fiscal->EnableControls();
    throw;
  }
  Q_Nota_Fiscal->GotoBookmark(volta);
  Q_Nota_Fiscal->EnableControls();

  F_Receituarios = make<TF_Receituarios>(this, "F_Receituarios");
  Owned<TF_Receituarios> receituarios(F_Receituarios);
  receituarios->Q_ReceituarioB->Open();
  receituarios->ShowModal();
}

// Prints one page per row of Q_Receituario, reopened to get current data. Positions are line and
// column on the pre-printed form, so changing one moves the text off its box.
void TF_Nota_Faturada::Imprime_Receituario() {
  Q_Receituario->Close();
  Q_Receituario->Open();
  TRDprint* rd = RDReceituario;
  rd->TamanhoQteLinhas = 66;
  rd->TamanhoQteColunas = 166;
  rd->FonteTamanhoPadrao = S12cpp;
  rd->Abrir();
  if (!rd->Setup()) {
    Q_Receituario->Close();
    // Abort leaves by a silent exception, so the query is closed beforehand.
    Abort();
  }
  auto campo = [this](const char* nome) { return Q_Receituario->FieldByName(nome)->AsString(); };
  auto numero = [this](const char* nome) { return Q_Receituario->FieldByName(nome)->AsFloat(); };
  const TFontes comprimido{comp17};
  // Texts of many lines fill at most `maximo` lines from `linha`; a line
  // too long for the form goes on in the line below.
  auto texto = [&](const char* nome, int linha, int maximo) {
    TStrings linhas;
    linhas.SetText(campo(nome));
    int usadas = 0;
    for (const std::string& l : linhas.Lines()) {
      const std::string limpa = TiraCaracteresEspeciais(l);
      const bool dupla = Length(limpa) >= 126;
      // Stops at the first line that does not fit whole, even if one free line remains for half of
      // it.
      if (usadas + (dupla ? 2 : 1) > maximo) break;
      // Copy counts from 1: a text of 126 characters prints 125 here and the last one on the line
      // below. Characters after the 250th are not printed.
      rd->ImpF(linha + usadas++, 5, Copy(limpa, 1, 125), comprimido);
      if (dupla) rd->ImpF(linha + usadas++, 5, Copy(limpa, 126, 125), comprimido);
    }
  };
  bool primeira = true;
  for (Q_Receituario->First(); !Q_Receituario->Eof(); Q_Receituario->Next()) {
    // Breaking before every page but the first leaves no blank form at the end.
    if (!primeira) rd->Novapagina();
    primeira = false;
    rd->Imp(5, 49, AlinhaDireita(campo("NUMERO_RECEITUARIO"), 8));
    rd->Imp(5, 70, AlinhaDireita(campo("NUMERO_ART"), 12));
    rd->Imp(8, 5, campo("CLIENTE"));
    rd->Imp(10, 60, campo("NOTA"));
    rd->Imp(11, 5, campo("PROPRIEDADE"));
    rd->Imp(14, 5, campo("CULTURA"));
    rd->Imp(14, 30, campo("DIAGNOSTICO"));
    rd->ImpF(18, 5, campo("NOME_COMERCIAL"), comprimido);
    // A null area stays blank instead of printing as zero; 12.5 shows two decimals, and up to six
    // appear when present.
    const std::string area = Q_Receituario->FieldByName("AREA")->IsNull()
                                 ? ""
                                 : FormatFloat(",0.00####", numero("AREA"));
    rd->ImpF(18, 30, AlinhaDireita(area, 12), comprimido);
    rd->ImpF(18, 40, campo("DESCRICAO_UNIDADE_AREA"), comprimido);
    // A dose of 1.5 with units L and ha becomes 1.500L/ha, with the decimal sign of the locale.
    rd->ImpF(
        18, 50,
        FormatFloat("0.000", numero("DOSE")) + campo("UNIDADE_DOSE") + "/" + campo("UNIDADE_AREA"),
        comprimido);
    rd->ImpF(18, 78, AlinhaDireita(campo("NUMERO_APLICACOES"), 3), comprimido);
    rd->ImpF(21, 5, campo("FORMULACAO"), comprimido);
    rd->ImpF(21, 30, campo("FORMA_APLICACAO"), comprimido);
    rd->ImpF(21, 71, FormatFloat(",0.0000", numero("TOTAL_COMPRA")), comprimido);
    rd->ImpF(21, 90, campo("UNIDADE_COMPRA"), comprimido);
    rd->ImpF(24, 5, campo("CONCENTRACAO"), comprimido);
    rd->ImpF(24, 30, campo("EPOCA_APLICACAO"), comprimido);
    rd->ImpF(24, 71, campo("INTERVALO_SEGURANCA"), comprimido);
    texto("MANUSEIO", 26, 11);
    texto("RECOMENDACAO", 37, 13);
    rd->Imp(52, 26, campo("AGRONOMO"));
    rd->Imp(54, 12, campo("ENDERECO_AGRONOMO"));
    rd->Imp(56, 7,
            FormatDateTime("dd/mm/yyyy", Q_Receituario->FieldByName("DATA_EMISSAO")->AsDateTime()));
    rd->Imp(56, 32, campo("CPF"));
    rd->Imp(56, 60, campo("CREA"));
    rd->Imp(56, 82, campo("VISTO"));
  }
  Q_Receituario->Close();
  rd->Fechar();
}

}  // namespace vorta
