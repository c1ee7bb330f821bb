#include "edocs/lookups/U_DocumentosInconsistentes.h"

#include "frame/FonteDados.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

namespace {

// One row per invoiced note of the company. The counts and dates are over
// the whole list: the notes of the listed notes' orders and the printed
// ones among them, and the listed shipments' first and last day. An invoiced
// note's record leaves its species, model and recipient to the outgoing note
// and its customer, as the console's own list reads them.
const char* const kSqlDocumentosInconsistentes = R"sql(
SELECT TMP.*
  FROM (SELECT NVL(MD.CODIGO, NVL(MC.CODIGO, NF.MODELO)) MODELO, NVL(NF.ESPECIE, N.ESPECIE) ESPECIE,
               NF.SERIE, NF.NUMERO_DOCUMENTO,
               RO.SEQUENCIAL_ROMANEIO,
               SUBSTR(VORTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,
               SUBSTR(VORTA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,
               DECODE(NVL(PD.REENTREGA, 0), 1, 'Sim', 'Não') REENTREGA,
               ED.CODIGO_ENTIDADE CODIGO_ENTIDADE_DEST, NVL(NF.NOME_DEST, ED.NOME) NOME_DEST,
               NF.DATA_EMISSAO,
               SUM((SELECT COUNT(*)
                      FROM VORTA_MAT.NOTA_SAIDA N2
                     WHERE N2.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                       AND NVL(N2.ORIGEM, ' ') <> 'M')) OVER () NOTAS_FISCAIS,
               SUM((SELECT COUNT(*)
                      FROM VORTA_MAT.NOTA_SAIDA N2
                     WHERE N2.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                       AND NVL(N2.ORIGEM, ' ') <> 'M'
                       AND (N2.SITUACAO IN ('C', 'R', 'I')
                            OR (N2.SITUACAO = 'G'
                                AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) <> 0)))) OVER ()
                 NOTAS_IMPRESSAS,
               MIN(TRUNC(RO.DATA)) OVER () MENOR_DATA,
               MAX(TRUNC(RO.DATA)) OVER () MAIOR_DATA
          FROM VORTA_MAT.NOTA_SAIDA N
          JOIN VORTA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO
          JOIN VORTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
          JOIN VORTA_VEN.PEDIDO PD
            ON PD.SEQUENCIAL_PEDIDO = NVL(N.SQ_PEDIDO_REMESSA_CONTA_ORDEM, N.SEQUENCIAL_PEDIDO)
          LEFT JOIN VORTA_VEN.CATEGORIA_PEDIDO CP
            ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO
          LEFT JOIN VORTA_VEN.CATEGORIA_PEDIDO CN
            ON CN.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
          LEFT JOIN VORTA_FIS.MODELO_DOCUMENTO_EFD MD
            ON MD.ID_MODELO_DOCUMENTO_EFD = NF.ID_MODELO_DOCUMENTO_EFD
          LEFT JOIN VORTA_FIS.MODELO_DOCUMENTO_EFD MC
            ON MC.ID_MODELO_DOCUMENTO_EFD = CN.ID_MODELO_DOCUMENTO_EFD
          LEFT JOIN VORTA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE
          LEFT JOIN VORTA_VEN.ENTIDADE ED
            ON ED.ID_ENTIDADE = NVL(NF.ID_ENTIDADE_DEST, CL.ID_ENTIDADE)
         WHERE N.ORIGEM = 'A'
           AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA
           /*CRITERIO-DATA-SAIDA(I)*/ AND N.DATA_SAIDA = :DATA_FATURAMENTO /*CRITERIO-DATA-SAIDA(F)*/
           /*CRITERIO-EMISSAO-NORMAL(I)*/ AND NF.FORMA_EMISSAO = 1 /*CRITERIO-EMISSAO-NORMAL(F)*/
           /*CRITERIO-FATURADO(I)*/ AND PD.SITUACAO = 'F' /*CRITERIO-FATURADO(F)*/
           /*CRITERIO-AUTORIZADO(I)*/ AND NF.SITUACAO = 'A' /*CRITERIO-AUTORIZADO(F)*/
           /*CRITERIO-DIGITACAO(I)*/ AND NF.SITUACAO = 'D' /*CRITERIO-DIGITACAO(F)*/
           /*CRITERIO-PROCESSAMENTO(I)*/ AND NF.SITUACAO = 'P' /*CRITERIO-PROCESSAMENTO(F)*/
           /*CRITERIO-CONTINGENCIA(I)*/ AND NF.SITUACAO = 'P' /*CRITERIO-CONTINGENCIA(F)*/
           /*CRITERIO-EMISSAO-CONTINGENCIA(I)*/ AND NF.FORMA_EMISSAO IN (2, 3, 4, 5) /*CRITERIO-EMISSAO-CONTINGENCIA(F)*/
           /*CRITERIO-CONTINGENCIA-ANTERIORES(I)*/ AND N.DATA_SAIDA < :DATA_FATURAMENTO /*CRITERIO-CONTINGENCIA-ANTERIORES(F)*/
           /*CRITERIO-DENEGADO(I)*/ AND NF.SITUACAO = 'G' /*CRITERIO-DENEGADO(F)*/
           /*CRITERIO-CANCELADA(I)*/ AND NF.SITUACAO = 'C' /*CRITERIO-CANCELADA(F)*/
       ) TMP
 /*CRITERIO-FATURADO-02(I)*/ WHERE TMP.NOTAS_IMPRESSAS < TMP.NOTAS_FISCAIS /*CRITERIO-FATURADO-02(F)*/
 ORDER BY TMP.NUMERO_DOCUMENTO
)sql";

}  // namespace

const std::vector<std::string>& TF_DocumentosInconsistentes::Criterios() {
  static const std::vector<std::string> criterios = {"CRITERIO-DATA-SAIDA",
                                                     "CRITERIO-EMISSAO-NORMAL",
                                                     "CRITERIO-FATURADO",
                                                     "CRITERIO-FATURADO-02",
                                                     "CRITERIO-AUTORIZADO",
                                                     "CRITERIO-DIGITACAO",
                                                     "CRITERIO-PROCESSAMENTO",
                                                     "CRITERIO-CONTINGENCIA",
                                                     "CRITERIO-CONTINGENCIA-ANTERIORES",
                                                     "CRITERIO-EMISSAO-CONTINGENCIA",
                                                     "CRITERIO-DENEGADO",
                                                     "CRITERIO-CANCELADA"};
  return criterios;
}

TF_DocumentosInconsistentes::TF_DocumentosInconsistentes(TComponent* owner)
    : TF_Consult_Form5(owner) {
  SetName("F_DocumentosInconsistentes");
  Caption = "Documentos Inconsistentes";
  B_Localiza->Caption = "Exibir Notas";
  B_Localiza->Hint = "Exibir as notas inconsistentes na tela principal";
  Q_DocumentosInconsistentes =
      QueryDaTela(this, "Q_DocumentosInconsistentes", kSqlDocumentosInconsistentes);
  DS_DocumentosInconsistentes =
      FonteDe(this, "DS_DocumentosInconsistentes", Q_DocumentosInconsistentes);
  grdDocumentos = make<TcxGrid>(this, "grdDocumentos", this);
  grdDocumentosDBTableView1 = make<TcxGridDBTableView>(this, "grdDocumentosDBTableView1");
  grdDocumentosDBTableView1->DataController.SetDataSource(DS_DocumentosInconsistentes);
  grdDocumentosDBTableView1->OptionsView.GroupByBox = false;
  grdDocumentos->AddLevel(grdDocumentosDBTableView1);
  const struct {
    const char* campo;
    const char* titulo;
  } colunas[] = {{"MODELO", "Mod"},
                 {"ESPECIE", "Esp"},
                 {"SERIE", "Série"},
                 {"NUMERO_DOCUMENTO", "Documento"},
                 {"SEQUENCIAL_ROMANEIO", "Romaneio"},
                 {"SITUACAO_NOTA", "Situação"},
                 {"MODO", "Modo"},
                 {"REENTREGA", "Reentrega"},
                 {"CODIGO_ENTIDADE_DEST", "Destinatário"},
                 {"NOME_DEST", "Razão Social"},
                 {"DATA_EMISSAO", "Emissão"}};
  for (const auto& c : colunas) {
    TcxGridDBColumn* coluna = grdDocumentosDBTableView1->CreateColumn(std::string("col") + c.campo);
    coluna->DataBinding.FieldName = c.campo;
    coluna->Caption = c.titulo;
    coluna->Options.Editing = false;
  }
}

void TF_DocumentosInconsistentes::B_LocalizaClick(TObject* Sender) {
  TF_Consult_Form5::B_LocalizaClick(Sender);
  TQuery& q = *Q_DocumentosInconsistentes;
  // A shipment with several listed notes goes in once per note.
  LimpaClausulaIn(99);
  TDateTime menor, maior;
  if (q.Active() && !q.IsEmpty()) {
    for (q.First(); !q.Eof(); q.Next())
      InsereClausulaIn(99, q.FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    q.First();
    menor = q.FieldByName("MENOR_DATA")->AsDateTime();
    maior = q.FieldByName("MAIOR_DATA")->AsDateTime();
  }
  if (ExibirNotas) ExibirNotas(menor, maior);
  Close();
}

}  // namespace vorta
