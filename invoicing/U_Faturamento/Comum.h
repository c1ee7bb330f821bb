#pragma once
// What the source files of TF_Faturamento share: the statement pieces both
// romaneio lists count notes with, and the screen's small routines. Only the
// unit's own files include it.
#include <string>
#include <utility>
#include <vector>

#include "invoicing/U_Faturamento.h"

namespace vorta::faturamento {

// Notes of the orders a romaneio (alias RO) and its children have to invoice
// that are authorised already, or printed without fiscal validity.
inline constexpr const char* kNotasAutorizadasDosPedidos = R"sql(
       (SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RF,
               VORTA_VEN.CATEGORIA_PEDIDO CP
         WHERE NVL(NS.SQ_PEDIDO_REMESSA_CONTA_ORDEM, NS.SEQUENCIAL_PEDIDO) = PD.SEQUENCIAL_PEDIDO
           AND NVL(NS.ORIGEM, 'A') <> 'M'
           AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = PD.SEQUENCIAL_CATEGORIA_PEDIDO
           AND (NS.SITUACAO IN ('C', 'R', 'I')
                OR (NS.SITUACAO = 'G' AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) <> 0))
           AND PD.SEQUENCIAL_ROMANEIO = RF.SEQUENCIAL_ROMANEIO
           AND NVL(RF.SEQUENCIAL_ROMANEIO_MESTRE, RF.SEQUENCIAL_ROMANEIO) = RO.SEQUENCIAL_ROMANEIO
           AND NVL(PD.SITUACAO, 'A') <> 'C'
           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO IP
                        WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                          AND IP.QUANTIDADE_FATURAR > 0)))sql";

// Notes of the orders a romaneio (alias RO) and its children have to invoice;
// a re-delivered order counts its deliveries invoiced on its romaneio.
inline constexpr const char* kNotasDosPedidos = R"sql(
       (SELECT NVL(SUM(CASE WHEN NVL(PD.REENTREGA, 0) = 1 THEN
                 (SELECT COUNT(*) FROM VORTA_VEN.CONTROLE_PEDIDO_ENTREGAS CE
                   WHERE CE.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                     AND CE.SEQUENCIAL_ROMANEIO_REENTREGA = RF.SEQUENCIAL_ROMANEIO
                     AND CE.SITUACAO = 'F')
               ELSE (SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA NS
                      WHERE NVL(NS.SQ_PEDIDO_REMESSA_CONTA_ORDEM, NS.SEQUENCIAL_PEDIDO) =
                            PD.SEQUENCIAL_PEDIDO
                        AND NVL(NS.ORIGEM, 'A') <> 'M') END), 0)
          FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RF
         WHERE PD.SEQUENCIAL_ROMANEIO = RF.SEQUENCIAL_ROMANEIO
           AND NVL(RF.SEQUENCIAL_ROMANEIO_MESTRE, RF.SEQUENCIAL_ROMANEIO) = RO.SEQUENCIAL_ROMANEIO
           AND NVL(PD.SITUACAO, 'A') <> 'C'
           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO IP
                        WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                          AND IP.QUANTIDADE_FATURAR > 0)))sql";

// The period combos' last entry, whose dates the clerk types.
inline constexpr int kPeriodoPersonalizado = 6;

// Branches of the slaughterhouses: they invoice a grouped romaneio child by
// child with the billing date, and re-search from the timer.
bool RamoFrigorifico(const std::string& ramo);

// The actions that work on one ticked romaneio refuse none and several.
void ExigeUmMarcado(int marcados, const char* nenhum, const char* varios);

// Binds a state box's tick as 1 or 0.
void BindMarca(TQuery* q, const char* param, const TCheckBox* caixa);

// The display format of a field the dataset has; nothing when it has not.
void Formata(TDataSet& ds, const char* campo, const char* formato);


// A read-only column of the view showing `field`.
TcxGridDBColumn* Coluna(TcxGridDBTableView* view, const std::string& name, const std::string& field,
                        const std::string& caption);
// A tick column of the view, "1" ticked and "0" not.
TcxGridDBColumn* ColunaMarca(TcxGridDBTableView* view, const std::string& name,
                             const std::string& field);

// ---- layout ----

// The focused row of a list is drawn white on dark blue: true when RowIndex
// is that row, whose style is then set.
bool PintaLinhaFocada(TcxGridDBTableView* view, int RowIndex, TcxCellStyle& Style);

// The screen's buttons: a caption and a hint shown on hover.
TButton* BotaoTela(TComponent* dono, const char* name, TWinControl* parent, const char* caption,
                   const char* hint);
// A period combo on its first entry ("Hoje").
TComboBox* CriaComboPeriodo(TComponent* dono, const char* name, TWinControl* parent);
// The custom period's panel with its two dates, hidden.
TPanel* CriaPainelDatas(TComponent* dono, const char* name, TWinControl* parent,
                        const char* inicial, const char* final, TcxDateEdit*& dInicial,
                        TcxDateEdit*& dFinal);
// A state box of a list, in the colour its rows take.
TCheckBox* CriaCaixaEstado(TComponent* dono, TWinControl* parent, const char* name,
                           const char* caption, TColor cor);

}  // namespace vorta::faturamento
