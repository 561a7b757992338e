#pragma once
// The dialog framework: everything a screen needs to ask, confirm, choose and follow
// progress.

#include "Parvel/ConfirmDialogController.h"
#include "Parvel/Dialog.h"
#include "Parvel/InputDialogViewController.h"
#include "Parvel/KVProgressView.h"
#include "Parvel/MultyProgressDialogController.h"
#include "Parvel/ProgressTableCell.h"
#include "Parvel/SelectDialogController.h"
#include "Parvel/VerticleCenteredTextFieldCell.h"
