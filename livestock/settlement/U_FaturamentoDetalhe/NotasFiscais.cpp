// The fiscal notes of the current settlement under its grid, coloured by
// situation; the payment means stored on a note; the webhook notice of a
// settlement closed or released.
#include <memory>

#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "livestock/purchasing/Webhooks.API.AcertoPecuarista.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

// Every note of the settlement: the outgoing and incoming return notes, the
// settlement's own notes and their complements, and the notes cancelled out
// of it. The situation code drives the colours: an incoming note closed
// ('F') or an outgoing one issued ('I') without an electronic note reads
// as issued, a denied one ('R') as 'G'.
const char* const kSqlExibeNF = R"sql(
SELECT /*PRG# 3321*/ CASE WHEN NF.EMITENTE = 0 THEN 'Próprio' ELSE 'Terceiro' END EMITENTE,
       'S' ENTRADASAIDA, 'D' TIPO_NOTA, M.CODIGO MODELO_DOCUMENTO, S.ESPECIE, S.SERIE,
       S.NOTA_SAIDA NOTA,
       CASE WHEN COALESCE(NF.EMITENTE, A.ACERTO_PESSOA_JURIDICA, 0) = 0 THEN
            SUBSTR(CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL
                        THEN VORTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF')
                        ELSE VORTA_NFE.DESCRICAO_SITUACAO(S.SITUACAO, 'NS') END, 1, 255) END DESC_SITUCAO,
       CASE WHEN COALESCE(NF.EMITENTE, A.ACERTO_PESSOA_JURIDICA, 0) = 0 THEN
            TRIM(SUBSTR(VORTA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 255)) END DESCRICAO_FORMA_EMISSAO,
       S.SEQUENCIAL_CATEGORIA_PEDIDO, S.DATA_EMISSAO, S.DATA_SAIDA DATAENTRADASAIDA, S.VALOR_TOTAL,
       NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI') CRIACAO,
       NVL(NF.SITUACAO, DECODE(S.SITUACAO, 'I', 'A', 'R', 'G', 'D')) SITUACAO
  FROM VORTA_PEC.ACERTO A
  JOIN VORTA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO
  LEFT JOIN VORTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL
  LEFT JOIN VORTA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = S.SEQUENCIAL_CATEGORIA_PEDIDO
  LEFT JOIN VORTA_FIS.MODELO_DOCUMENTO_EFD M
         ON M.ID_MODELO_DOCUMENTO_EFD = NVL(NF.ID_MODELO_DOCUMENTO_EFD, CP.ID_MODELO_DOCUMENTO_EFD)
 WHERE A.ID_ACERTO = :ID_ACERTO
UNION ALL
SELECT CASE WHEN NF.EMITENTE = 0 THEN 'Próprio' ELSE 'Terceiro' END, 'S', 'D', M.CODIGO,
       S.ESPECIE, S.SERIE, S.NOTA_SAIDA,
       CASE WHEN COALESCE(NF.EMITENTE, A.ACERTO_PESSOA_JURIDICA, 0) = 0 THEN
            SUBSTR(CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL
                        THEN VORTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF')
                        ELSE VORTA_NFE.DESCRICAO_SITUACAO(S.SITUACAO, 'NS') END, 1, 255) END,
       CASE WHEN COALESCE(NF.EMITENTE, A.ACERTO_PESSOA_JURIDICA, 0) = 0 THEN
            TRIM(SUBSTR(VORTA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 255)) END,
       S.SEQUENCIAL_CATEGORIA_PEDIDO, S.DATA_EMISSAO, S.DATA_SAIDA, S.VALOR_TOTAL,
       NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI'), 'X'
  FROM VORTA_PEC.ACERTO_NOTA_CANCELADA X
  JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = X.ID_ACERTO
  JOIN VORTA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = X.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN VORTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL
  LEFT JOIN VORTA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = S.SEQUENCIAL_CATEGORIA_PEDIDO
  LEFT JOIN VORTA_FIS.MODELO_DOCUMENTO_EFD M
         ON M.ID_MODELO_DOCUMENTO_EFD = NVL(NF.ID_MODELO_DOCUMENTO_EFD, CP.ID_MODELO_DOCUMENTO_EFD)
 WHERE X.ID_ACERTO = :ID_ACERTO
UNION ALL
SELECT CASE WHEN COALESCE(NF.EMITENTE, A.ACERTO_PESSOA_JURIDICA, N.ACERTO_PESSOA_JURIDICA) = 0
            THEN 'Próprio' ELSE 'Terceiro' END,
       'E', 'D', M.CODIGO, N.ESPECIE, N.SERIE, N.NOTA_ENTRADA,
       CASE WHEN COALESCE(NF.EMITENTE, A.ACERTO_PESSOA_JURIDICA, N.ACERTO_PESSOA_JURIDICA) = 0 THEN
            SUBSTR(CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL
                        THEN VORTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF')
                        ELSE VORTA_NFE.DESCRICAO_SITUACAO(N.SITUACAO, 'NE') END, 1, 255) END,
       CASE WHEN COALESCE(NF.EMITENTE, A.ACERTO_PESSOA_JURIDICA, N.ACERTO_PESSOA_JURIDICA) = 0 THEN
            TRIM(SUBSTR(VORTA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 255)) END,
       NVL(AN.CATEGORIA_NOTA_PROPRIA, N.SEQUENCIAL_CATEGORIA_ENTRADA), N.DATA_EMISSAO,
       N.DATA_ENTRADA, N.VALOR_TOTAL,
       NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI'),
       NVL(NF.SITUACAO, DECODE(N.SITUACAO, 'F', 'A', 'R', 'G', 'D'))
  FROM VORTA_PEC.ACERTO A
  JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = A.SEQ_NOTA_ENTRADA_DEVOLUCAO
  JOIN VORTA_PEC.ACERTO_NOTA_FISCAL AN ON AN.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN VORTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
  LEFT JOIN VORTA_MAT.CATEGORIA_NOTA_ENTRADA C
         ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN VORTA_FIS.MODELO_DOCUMENTO_EFD M
         ON M.ID_MODELO_DOCUMENTO_EFD = NVL(NF.ID_MODELO_DOCUMENTO_EFD, C.ID_MODELO_DOCUMENTO_EFD)
 WHERE A.ID_ACERTO = :ID_ACERTO
UNION ALL
SELECT CASE WHEN COALESCE(NF.EMITENTE, A.ACERTO_PESSOA_JURIDICA, N.ACERTO_PESSOA_JURIDICA) = 0
            THEN 'Próprio' ELSE 'Terceiro' END,
       'E', 'F', M.CODIGO, N.ESPECIE, N.SERIE, N.NOTA_ENTRADA,
       CASE WHEN COALESCE(NF.EMITENTE, A.ACERTO_PESSOA_JURIDICA, N.ACERTO_PESSOA_JURIDICA) = 0 THEN
            SUBSTR(CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL
                        THEN VORTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF')
                        ELSE VORTA_NFE.DESCRICAO_SITUACAO(N.SITUACAO, 'NE') END, 1, 255) END,
       CASE WHEN COALESCE(NF.EMITENTE, A.ACERTO_PESSOA_JURIDICA, N.ACERTO_PESSOA_JURIDICA) = 0 THEN
            TRIM(SUBSTR(VORTA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 255)) END,
       NVL(AN.CATEGORIA_NOTA_PROPRIA, N.SEQUENCIAL_CATEGORIA_ENTRADA), N.DATA_EMISSAO,
       N.DATA_ENTRADA, N.VALOR_TOTAL,
       NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI'),
       NVL(NF.SITUACAO, DECODE(N.SITUACAO, 'F', 'A', 'R', 'G', 'D'))
  FROM VORTA_PEC.ACERTO A
  JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN VORTA_PEC.ACERTO_NOTA_FISCAL AN ON AN.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN VORTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
  LEFT JOIN VORTA_MAT.CATEGORIA_NOTA_ENTRADA C
         ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN VORTA_FIS.MODELO_DOCUMENTO_EFD M
         ON M.ID_MODELO_DOCUMENTO_EFD = NVL(NF.ID_MODELO_DOCUMENTO_EFD, C.ID_MODELO_DOCUMENTO_EFD)
 WHERE A.ID_ACERTO = :ID_ACERTO
   AND NOT EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO_NOTA_FISCAL X WHERE X.ID_ACERTO = A.ID_ACERTO)
UNION ALL
SELECT CASE WHEN COALESCE(NF.EMITENTE, A.ACERTO_PESSOA_JURIDICA, N.ACERTO_PESSOA_JURIDICA) = 0
            THEN 'Próprio' ELSE 'Terceiro' END,
       'E', 'F', M.CODIGO, N.ESPECIE, N.SERIE, N.NOTA_ENTRADA,
       CASE WHEN COALESCE(NF.EMITENTE, A.ACERTO_PESSOA_JURIDICA, N.ACERTO_PESSOA_JURIDICA) = 0 THEN
            SUBSTR(CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL
                        THEN VORTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF')
                        ELSE VORTA_NFE.DESCRICAO_SITUACAO(N.SITUACAO, 'NE') END, 1, 255) END,
       CASE WHEN COALESCE(NF.EMITENTE, A.ACERTO_PESSOA_JURIDICA, N.ACERTO_PESSOA_JURIDICA) = 0 THEN
            TRIM(SUBSTR(VORTA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 255)) END,
       NVL(N.SEQUENCIAL_CATEGORIA_ENTRADA, AN.CATEGORIA_NOTA_PROPRIA), N.DATA_EMISSAO,
       N.DATA_ENTRADA, N.VALOR_TOTAL,
       NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI'),
       NVL(NF.SITUACAO, DECODE(N.SITUACAO, 'F', 'A', 'R', 'G', 'D'))
  FROM VORTA_PEC.ACERTO_NOTA_FISCAL AN
  JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = AN.ID_ACERTO
  JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN VORTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
  LEFT JOIN VORTA_MAT.CATEGORIA_NOTA_ENTRADA C
         ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN VORTA_FIS.MODELO_DOCUMENTO_EFD M
         ON M.ID_MODELO_DOCUMENTO_EFD = NVL(NF.ID_MODELO_DOCUMENTO_EFD, C.ID_MODELO_DOCUMENTO_EFD)
 WHERE AN.ID_ACERTO = :ID_ACERTO
UNION ALL
SELECT CASE WHEN COALESCE(NF.EMITENTE, A.ACERTO_PESSOA_JURIDICA, N.ACERTO_PESSOA_JURIDICA) = 0
            THEN 'Próprio' ELSE 'Terceiro' END,
       'E', 'F', M.CODIGO, N.ESPECIE, N.SERIE, N.NOTA_ENTRADA,
       CASE WHEN COALESCE(NF.EMITENTE, A.ACERTO_PESSOA_JURIDICA, N.ACERTO_PESSOA_JURIDICA) = 0 THEN
            SUBSTR(CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL
                        THEN VORTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF')
                        ELSE VORTA_NFE.DESCRICAO_SITUACAO(N.SITUACAO, 'NE') END, 1, 255) END,
       CASE WHEN COALESCE(NF.EMITENTE, A.ACERTO_PESSOA_JURIDICA, N.ACERTO_PESSOA_JURIDICA) = 0 THEN
            TRIM(SUBSTR(VORTA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 255)) END,
       N.SEQUENCIAL_CATEGORIA_ENTRADA, N.DATA_EMISSAO, N.DATA_ENTRADA, N.VALOR_TOTAL,
       NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI'), 'X'
  FROM VORTA_PEC.ACERTO_NOTA_CANCELADA X
  JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = X.ID_ACERTO
  JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN VORTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
  LEFT JOIN VORTA_MAT.CATEGORIA_NOTA_ENTRADA C
         ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN VORTA_FIS.MODELO_DOCUMENTO_EFD M
         ON M.ID_MODELO_DOCUMENTO_EFD = NVL(NF.ID_MODELO_DOCUMENTO_EFD, C.ID_MODELO_DOCUMENTO_EFD)
 WHERE X.ID_ACERTO = :ID_ACERTO
UNION ALL
SELECT CASE WHEN COALESCE(NF.EMITENTE, A.ACERTO_PESSOA_JURIDICA, NC.ACERTO_PESSOA_JURIDICA) = 0
            THEN 'Próprio' ELSE 'Terceiro' END,
       'E', 'C', M.CODIGO, NC.ESPECIE, NC.SERIE, NC.NOTA_ENTRADA,
       CASE WHEN COALESCE(NF.EMITENTE, A.ACERTO_PESSOA_JURIDICA, NC.ACERTO_PESSOA_JURIDICA) = 0 THEN
            SUBSTR(CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL
                        THEN VORTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF')
                        ELSE VORTA_NFE.DESCRICAO_SITUACAO(NC.SITUACAO, 'NE') END, 1, 255) END,
       CASE WHEN COALESCE(NF.EMITENTE, A.ACERTO_PESSOA_JURIDICA, NC.ACERTO_PESSOA_JURIDICA) = 0 THEN
            TRIM(SUBSTR(VORTA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 255)) END,
       NVL(AN.CATEGORIA_NOTA_PROPRIA, NC.SEQUENCIAL_CATEGORIA_ENTRADA), NC.DATA_EMISSAO,
       NC.DATA_ENTRADA, NC.VALOR_TOTAL,
       NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI'),
       NVL(NF.SITUACAO, DECODE(NC.SITUACAO, 'F', 'A', 'R', 'G', 'D'))
  FROM VORTA_PEC.ACERTO_NOTA_FISCAL AN
  JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = AN.ID_ACERTO
  JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
  JOIN VORTA_MAT.NOTA_ENTRADA NC ON NC.CODIGO_EMPRESA = N.CODIGO_EMPRESA
                                AND NC.NOTA_COMPLEMENTO = N.NOTA_ENTRADA
                                AND NC.SERIE_COMPLEMENTO = N.SERIE
  LEFT JOIN VORTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NC.ID_NOTA_FISCAL
  LEFT JOIN VORTA_MAT.CATEGORIA_NOTA_ENTRADA C
         ON C.SEQUENCIAL_CATEGORIA_ENTRADA = NC.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN VORTA_FIS.MODELO_DOCUMENTO_EFD M
         ON M.ID_MODELO_DOCUMENTO_EFD = NVL(NF.ID_MODELO_DOCUMENTO_EFD, C.ID_MODELO_DOCUMENTO_EFD)
 WHERE AN.ID_ACERTO = :ID_ACERTO
   AND N.NOTA_COMPLEMENTO IS NOT NULL
)sql";

const char* const kSqlMeioPagamentoNota = R"sql(
SELECT FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA_ENTRADA
)sql";

}  // namespace

void TF_FaturamentoDetalhe::MontaDatasetsNotas() {
  Q_ExibeNF = QueryDaTela(this, "Q_ExibeNF", kSqlExibeNF);
  for (const char* c : {"EMITENTE", "DESC_SITUCAO", "DESCRICAO_FORMA_EMISSAO", "CRIACAO",
                        "MODELO_DOCUMENTO", "ESPECIE", "SERIE"})
    Q_ExibeNF->SetFieldType(c, ftString, 255);
  for (const char* c : {"ENTRADASAIDA", "TIPO_NOTA", "SITUACAO"})
    Q_ExibeNF->SetFieldType(c, ftString, 1);
  for (const char* c : {"NOTA", "SEQUENCIAL_CATEGORIA_PEDIDO", "VALOR_TOTAL"})
    Q_ExibeNF->SetFieldType(c, ftFloat);
  Q_ExibeNF->SetFieldType("DATA_EMISSAO", ftDateTime);
  Q_ExibeNF->SetFieldType("DATAENTRADASAIDA", ftDateTime);
  Q_ExibeNF->AfterOpen = [this](TDataSet& ds) { Q_ExibeNFAfterOpen(ds); };
  DS_ExibeNF = FonteDe(this, "DS_ExibeNF", Q_ExibeNF);
}

void TF_FaturamentoDetalhe::MontaGradeNotas() {
  GroupBox2 = Grupo(this, "GroupBox2", this, "Notas Fiscais");
  DBGridDevolucoes = make<TDBGrid>(this, "DBGridDevolucoes", GroupBox2);
  DBGridDevolucoes->SetDataSource(DS_ExibeNF);
  DBGridDevolucoes->ReadOnly = true;
  struct Coluna {
    const char* campo;
    const char* titulo;
  };
  for (const Coluna& c :
       {Coluna{"EMITENTE", "Emitente"}, Coluna{"ENTRADASAIDA", "Tipo"},
        Coluna{"MODELO_DOCUMENTO", "Mod."}, Coluna{"ESPECIE", "Esp."}, Coluna{"SERIE", "Série"},
        Coluna{"NOTA", "Documento"}, Coluna{"DESC_SITUCAO", "Situação"},
        Coluna{"DESCRICAO_FORMA_EMISSAO", "Modo"},
        Coluna{"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria"}, Coluna{"DATA_EMISSAO", "Emissão"},
        Coluna{"DATAENTRADASAIDA", "Movimento"}, Coluna{"VALOR_TOTAL", "Valor Total"},
        Coluna{"CRIACAO", "Criação"}})
    DBGridDevolucoes->AddColumn(c.campo)->Title.Caption = c.titulo;
  DBGridDevolucoes->OnGetCellFont = [this](TDBGrid* g, int rec, TColumn* c, TGridDrawState st,
                                           TFont& f) {
    DBGridDevolucoesGetCellFont(g, rec, c, st, f);
  };
  Label4 = Rotulo(this, "Label4", GroupBox2, "* Não Emitidas");
  Label7 = Rotulo(this, "Label7", GroupBox2, "* Emitidas");
  Label8 = Rotulo(this, "Label8", GroupBox2, "* Canceladas");
  Label20 = Rotulo(this, "Label20", GroupBox2, "* Denegadas");
}

void TF_FaturamentoDetalhe::AbreExibeNF() {
  const double acerto =
      Q_Acerto->Active() && !Q_Acerto->IsEmpty() ? NumeroCampo(Q_Acerto, "ID_ACERTO") : 0.0;
  Q_ExibeNF->Close();
  Q_ExibeNF->ParamByName("ID_ACERTO").SetValue(Variant(acerto));
  Q_ExibeNF->Open();
  exibeNFExibicao_ = exibicao_;
  exibeNFAcerto_ = acerto;
}

void TF_FaturamentoDetalhe::Q_ExibeNFAfterOpen(TDataSet& ds) {
  if (PaisEspanhol() && !Q_NotaEntradaParametro->IsEmpty()) {
    const std::string mascara =
        Q_NotaEntradaParametro->FieldByName("MASCARA_NUMERO_DOCUMENTO")->AsString();
    ds.FieldByName("NOTA")->DisplayFormat = mascara;
    ds.FieldByName("NOTA")->EditMask = mascara;
  }
  ds.FieldByName("VALOR_TOTAL")->DisplayFormat = "##,###,##0.00";
}

void TF_FaturamentoDetalhe::DBGridDevolucoesGetCellFont(TDBGrid* Sender, int RecNo, TColumn*,
                                                        TGridDrawState State, TFont& Font) {
  if (Q_ExibeNF->IsEmpty()) return;
  if ((State & gdSelected) && Sender->Focused()) {
    Font.Color = clWhite;
    return;
  }
  const std::string s =
      Q_ExibeNF->RowValue(RecNo, Q_ExibeNF->FieldByName("SITUACAO")->Index()).AsString();
  if (s == "A")
    Font.Color = Label7->Font.Color;
  else if (s == "C")
    Font.Color = Label8->Font.Color;
  else if (s == "R")
    Font.Color = Label20->Font.Color;
  else
    Font.Color = Label4->Font.Color;
}

void TF_FaturamentoDetalhe::BuscaMeioPagamentoNota(double NotaEntrada, std::string& Codigo,
                                                   std::string& Descricao) {
  Codigo = "0";
  Descricao.clear();
  auto q = AbreQuery(kSqlMeioPagamentoNota, {{"NOTA_ENTRADA", Variant(NotaEntrada)}});
  Codigo = q->IsEmpty() ? std::string() : q->FieldByName("FORMA_PGTO_SEFAZ")->AsString();
  Descricao =
      q->IsEmpty() ? std::string() : q->FieldByName("DESC_MEIO_PAGAMENTO_SEFAZ")->AsString();
}

void TF_FaturamentoDetalhe::NotificaAcertoPecuarista(const std::string& IdAcerto,
                                                     const std::string& Operacao) {
  if (!IntegracaoAtiva("CorvellaWebhooks", "AcertoPecuarista")) return;
  try {
    auto documento = std::make_unique<TAcertoPecuarista>();
    AcertoPecuarista = documento.get();
    const std::string resultado = AcertoPecuarista->Post_AcertoPecuarista(IdAcerto, Operacao, "N");
    if (resultado != "OK") throw Exception(resultado);
  } catch (const Exception& e) {
    throw Exception("Erro ao comunicar com o WebHooks \r" + std::string(e.what()));
  }
}

}  // namespace vorta
